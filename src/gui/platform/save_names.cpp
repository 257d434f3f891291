#include "gui/platform/save_names.h"

#include "gui/platform/dialogs.h"
#include "lang/translate.h"

#include <filesystem>
#include <system_error>

namespace tarvio::gui {

bool MayReplace(Dialogs& dialogs, QWidget* parent, const Text& chosen, const Text& written) {
    std::error_code error;
    if (written == chosen || !std::filesystem::exists(ToPath(written), error))
        return true;
    return dialogs.Ask(parent, written + u"\n" + Translate(u"The file already exists. Replace it?"),
                       Translate(u"Save as"), Dialogs::Answer::No);
}

std::optional<Text> ExportName(Dialogs& dialogs, QWidget* parent, ExportFormat format,
                               const Text& filter, const Text& suffix) {
    auto chosen = dialogs.SaveFileName(parent, filter, suffix);
    if (!chosen || !MayReplace(dialogs, parent, *chosen, ExportFileName(*chosen, format)))
        return std::nullopt;
    return chosen;
}

} // namespace tarvio::gui
