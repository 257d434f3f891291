#pragma once

#include "core/common/text.h"
#include "core/output/text_table.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvio {

// Tab-separated UTF-16LE text without a byte-order mark: every cell as it stands (nothing
// quoted), a tab between the cells of a row, a line feed after each row and one more at the end.
std::string CsvBytes(const TextTable& table);

// Writes the table to the name with ".csv" added as ExportFileName says; true only when every
// byte is on disk. Without the append flag the file is written beside the old one and replaces
// it; with it the rows are added at the end of the file in place.
bool SaveGridAsCsv(const TextTable& table, const std::filesystem::path& fileName, bool append);

} // namespace tarvio
