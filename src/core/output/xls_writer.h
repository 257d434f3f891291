#pragma once

#include "core/common/text.h"
#include "core/output/text_table.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvio {

// A text cell holds at most this many bytes, so that its record length fits its 16-bit field.
inline constexpr size_t kXlsMaxTextBytes = 65527;

// A bare BIFF worksheet record stream: the beginning-of-file record, one cell record per cell
// row after row (a number cell where XlsNumber with the user's decimal separator finds one, else
// a text cell in the ANSI code page, cut to kXlsMaxTextBytes), the end-of-file record. Nothing
// when the table has more rows or columns than the 16-bit cell addresses hold.
std::optional<std::string> XlsBytes(const TextTable& table);

// Writes the table to the name with ".xls" added as ExportFileName says, beside the old file and
// then over it; true only when every byte is on disk.
bool SaveGridAsXls(const TextTable& table, const std::filesystem::path& fileName);

} // namespace tarvio
