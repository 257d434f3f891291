#pragma once

#include "core/common/text.h"
#include "core/output/text_table.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvio {

// An HTML page in UTF-16LE with a byte-order mark holding the table as one table: row 0 a
// coloured row of bold cells, an empty cell as "&nbsp;", "&", "<" and ">" as their references.
std::string HtmlBytes(const TextTable& table);

// The same page with two stacked tables cut out of one table: rows 0..firstRows-1 with
// firstColumns columns, then, the row firstRows skipped, the rows after it with secondColumns
// columns, each part with its first row as heading. Counts beyond the table are taken as far as
// the table reaches, so no cell outside it is read.
std::string HtmlTwoTablesBytes(const TextTable& table, int firstColumns, int firstRows,
                               int secondColumns);

// Each writes its page to the name with ".htm" added as ExportFileName says, beside the old
// file and then over it; true only when every byte is on disk.
bool SaveGridAsHtml(const TextTable& table, const std::filesystem::path& fileName);
bool SaveGridAsHtmlTwoTables(const TextTable& table, const std::filesystem::path& fileName,
                             int firstColumns, int firstRows, int secondColumns);

} // namespace tarvio
