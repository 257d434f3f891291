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
    // The records and quick records windows cannot open a file yet; until they can, the file
    // is named and nothing else happens.
    for (const auto& [extension, command] :
         {std::pair{u".reco", u"Open record file"}, std::pair{u".qrec", u"Open quick record file"}})
        if (HasExtension(file, extension)) {
            RunGuarded(dialogs_, this, [this, &file, command] {
                dialogs_.Message(
                    this, FromPath(file) + u"\n" + Translate(u"This file cannot be opened yet"),
                    Translate(command));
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
