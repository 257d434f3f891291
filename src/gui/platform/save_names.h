#pragma once

#include "core/common/text.h"
#include "core/output/export_file.h"

#include <filesystem>
#include <optional>

class QWidget;

namespace tarvio::gui {

class Dialogs;

// Asks before `written`, the name with the extension the writer adds, replaces a file: the save
// dialog asked only about the name it saw, `chosen`.
bool MayReplace(Dialogs& dialogs, QWidget* parent, const std::filesystem::path& chosen,
                const std::filesystem::path& written);

// The save dialog of an export to the format, started as the save dialog starts; the name
// chosen, or nothing when the user cancels or would not replace the file the name with the
// format's extension stands for.
std::optional<std::filesystem::path> ExportName(Dialogs& dialogs, QWidget* parent,
                                                ExportFormat format, const Text& filter,
                                                const Text& suffix, const Text& start = {});

} // namespace tarvio::gui
