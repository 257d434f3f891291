#pragma once

#include "core/output/text_table.h"

#include <string>

namespace tarvio {

// The table as today's spreadsheets open a CSV file without asking: UTF-8 after a byte-order
// mark; the cells of a row parted by a comma, or by a semicolon when the user's decimal
// separator is a comma; a cell that holds the separator, a quotation mark, a CR or a LF quoted,
// its quotation marks doubled; every row ended by CR LF.
std::string CsvUtf8Bytes(const TextTable& table);

} // namespace tarvio
