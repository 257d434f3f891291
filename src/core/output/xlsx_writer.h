#pragma once

#include "core/output/text_table.h"

#include <optional>
#include <string>

namespace tarvio {

// Whether this build writes XLSX: the Windows build goes without libxlsxwriter.
bool XlsxAvailable();

// An Office Open XML workbook of one sheet named after the table (its name cut to the 31
// characters a sheet name holds, the characters a sheet name may not hold made "_"): every text
// in UTF-8, each cell as SpreadsheetCellOf finds it in the user's settings (numbers with the
// decimals their texts show, dates and times with their formats), empty cells left blank; the
// heading row bold, and also the second table's when stacked tables are given, the rows down to
// the last heading frozen; each column as wide as its longest text. The document's title is the
// sheet's name, its author the program and its version. Nothing when XLSX is not available or
// the table has more rows or columns than a sheet holds; the Error "XLSX output is not
// available: WHY" when the library cannot be loaded.
std::optional<std::string> XlsxBytes(const TextTable& table,
                                     const std::optional<StackedTables>& stacked);

} // namespace tarvio
