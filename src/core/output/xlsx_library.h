#pragma once

#include <string>
#include <xlsxwriter.h>

namespace tarvio {

// The functions of libxlsxwriter the XLSX writer calls. The library is loaded with the first
// workbook written, not with the program: a start loads neither it nor the compression and
// cryptography libraries it needs.
struct XlsxFunctions {
    decltype(&workbook_new) workbookNew;
    decltype(&workbook_set_properties) workbookSetProperties;
    decltype(&workbook_add_worksheet) workbookAddWorksheet;
    decltype(&workbook_add_format) workbookAddFormat;
    decltype(&workbook_close) workbookClose;
    decltype(&format_set_bold) formatSetBold;
    decltype(&format_set_num_format) formatSetNumFormat;
    decltype(&worksheet_write_number) worksheetWriteNumber;
    decltype(&worksheet_write_datetime) worksheetWriteDatetime;
    decltype(&worksheet_write_string) worksheetWriteString;
    decltype(&worksheet_set_column) worksheetSetColumn;
    decltype(&worksheet_freeze_panes) worksheetFreezePanes;
};

// The functions of the shared library of that name, which stays loaded; the Error "XLSX output
// is not available: WHY" when it cannot be loaded or lacks one of them.
XlsxFunctions LoadXlsxFunctions(const std::string& library);

// Those of the libxlsxwriter the program was built with, loaded on the first call; a call after
// a failed one tries again.
const XlsxFunctions& Xlsx();

} // namespace tarvio
