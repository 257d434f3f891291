#pragma once

#include "core/output/export_file.h"
#include "core/output/text_table.h"

#include <filesystem>
#include <optional>

class QWidget;

namespace tarvio::gui {

class Dialogs;

// How a window's table is written in a format: the records tables' writer (SaveRecordsTable) or
// the project export's.
using TableWriter = bool (*)(const TextTable& table, const std::filesystem::path& fileName,
                             ExportFormat format);

// A window's Export command: the save dialog of the format (started as the save dialog starts),
// then the table written; a file that cannot be written says so. The file written, or nothing
// when the user cancelled or the file could not be written.
std::optional<std::filesystem::path> ExportTableAs(Dialogs& dialogs, QWidget* parent,
                                                   const TextTable& table, ExportFormat format,
                                                   TableWriter write, const Text& start = {});

} // namespace tarvio::gui
