/*
 * Joins the save dialog, the caller's table writer and the error message into one export step, so
 * that a window only has to look at the path it gets back.
 */
#include "gui/platform/export_command.h"

#include "gui/platform/error_display.h"
#include "gui/platform/save_names.h"

namespace tarvio::gui {

std::optional<std::filesystem::path> ExportTableAs(Dialogs& dialogs, QWidget* parent,
                                                   const TextTable& table, ExportFormat format,
                                                   TableWriter write, const Text& start) {
    const auto chosen = ExportName(dialogs, parent, format, start);
    if (!chosen)
        return std::nullopt;
    // The writer gets the name as chosen; the message and the result use the name ExportFileName
    // derives from it for the format.
    const std::filesystem::path written = ExportFileName(*chosen, format);
    if (!write(table, *chosen, format)) {
        ShowFileError(dialogs, parent, FromPath(written));
        return std::nullopt;
    }
    return written;
}

} // namespace tarvio::gui
