// Files that reach the main window from outside its menus: the file the program was started
// with, and those a later start hands over.
#include "gui/main/main_window.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"
#include "lang/translate.h"

#include <QAction>
#include <QApplication>

namespace tarvio::gui {

namespace {

bool HasExtension(const std::filesystem::path& file, std::u16string_view extension) {
    // The desktop's file types match their patterns in any letter case.
    return ToQString(FromPath(file.extension()))
               .compare(ToQString(Text(extension)), Qt::CaseInsensitive) == 0;
}

} // namespace

bool TMainF::OpenFileFromCommandLine(const std::filesystem::path& file) {
    if (QApplication::activeModalWidget() != nullptr)
        return false;
    if (HasExtension(file, u".reco") || HasExtension(file, u".qrec")) {
        RunGuarded(dialogs_, this, [this, &file] {
            dialogs_.Message(this, FromPath(file) + u"\n" + Translate(u"Error - cannot open file"),
                             Translate(u"Error"));
        });
        return true;
    }
    if (!menus_.actOpenPrjFile->isEnabled())
        return false;
    RunGuarded(dialogs_, this, [this, &file] {
        if (SavePrompt())
            OpenProjectFile(file);
    });
    return true;
}

} // namespace tarvio::gui
