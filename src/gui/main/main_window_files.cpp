// Files that reach the main window from outside its menus: the file the program was started
// with, and those a later start hands over.
#include "gui/main/main_window.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"
#include "gui/quickrecords/quick_records_window.h"
#include "gui/records/records_window.h"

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
    // A record or quick record file goes to its window as its Open command sends the file
    // chosen in the dialog there.
    if (HasExtension(file, u".reco") || HasExtension(file, u".qrec")) {
        const bool quick = HasExtension(file, u".qrec");
        QAction* command = quick ? menus_.actionOpenQuickRecord : menus_.actOpenRecordFile;
        if (!command->isEnabled())
            return false;
        RunGuarded(dialogs_, this, [this, &file, quick] {
            StatusText({});
            if (quick && windows_.quickRecords != nullptr)
                windows_.quickRecords->ShowQuickRecordFile(settings_, file);
            else if (!quick && windows_.records != nullptr)
                windows_.records->ShowRecordFile(settings_, file);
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
