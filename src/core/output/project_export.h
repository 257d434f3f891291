#pragma once

#include "core/common/text.h"
#include "core/output/export_file.h"
#include "core/output/text_table.h"
#include "core/project/project.h"

#include <filesystem>
#include <string_view>

namespace tarvio {

inline constexpr int kProjectExportColumns = 12;

// The project laid out for export in the current units and language: a heading row and a row
// of the project's values (9 columns), an empty row, a heading row and a row per branch (12
// columns); N + 4 rows for N branches.
TextTable ProjectExportTable(const TProject& project);

// Writes the table as the File menu's export of that format does: the whole table to XLS and
// CSV; to HTML the project block (9 columns, 2 rows) and the branch block with 11 columns, the
// date of acquisition left out. The writer adds the format's extension; false when the file
// could not be written whole.
bool SaveProjectExport(const TextTable& table, const std::filesystem::path& fileName,
                       ExportFormat format);

} // namespace tarvio
