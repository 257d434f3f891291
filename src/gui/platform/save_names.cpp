/*
 * Guards exports against silently replacing a file whose name differs from the one the save dialog
 * saw.
 */
#include "gui/platform/save_names.h"

#include "core/lang/translate.h"
#include "gui/platform/dialogs.h"

#include <system_error>

namespace tarvio::gui {

bool MayReplace(Dialogs& dialogs, QWidget* parent, const std::filesystem::path& chosen,
                const std::filesystem::path& written) {
    std::error_code error;
    // For a chosen "a" written as "a.csv", the dialog asked about "a" alone, so "a.csv" is checked
    // here. The error_code form returns false instead of throwing when the check fails.
    if (written == chosen || !std::filesystem::exists(written, error))
        return true;
    return dialogs.Ask(
        parent, FromPath(written) + u"\n" + Translate(u"The file already exists. Replace it?"),
        Translate(u"Save as"), Dialogs::Answer::No);
}

std::optional<std::filesystem::path> ExportName(Dialogs& dialogs, QWidget* parent,
                                                ExportFormat format, const Text& filter,
                                                const Text& suffix, const Text& start) {
    auto chosen = dialogs.SaveFileName(parent, filter, suffix, start);
    if (!chosen || !MayReplace(dialogs, parent, *chosen, ExportFileName(*chosen, format)))
        return std::nullopt;
    // The name goes back as chosen, without the format's extension.
    return chosen;
}

} // namespace tarvio::gui
