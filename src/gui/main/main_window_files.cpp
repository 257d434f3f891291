// Files that reach the main window from outside its menus: the file the program was started
// with, those a later start hands over, those dropped onto a window, and the recent files.
#include "core/common/text.h"
#include "core/lang/translate.h"
#include "core/main/recent_files.h"
#include "gui/main/file_drop.h"
#include "gui/main/given_file.h"
#include "gui/main/main_window.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/quickrecords/quick_records_window.h"
#include "gui/records/records_window.h"

#include <QAction>
#include <QApplication>

namespace tarvio::gui {

bool TMainF::OpenFileFromCommandLine(const std::filesystem::path& file) {
    if (QApplication::activeModalWidget() != nullptr)
        return false;
    // A record or quick record file goes to its window as its Open command sends the file
    // chosen in the dialog there.
    const FileKind kind = KindOf(file);
    if (kind == FileKind::Record || kind == FileKind::QuickRecords) {
        const bool quick = kind == FileKind::QuickRecords;
        QAction* command = quick ? menus_.actionOpenQuickRecord : menus_.actOpenRecordFile;
        if (!command->isEnabled())
            return false;
        RunGuarded(dialogs_, this, [this, &file, quick] {
            StatusText({});
            if (quick) {
                if (TformQuickRecords* window = windows_.quickRecords.Get())
                    window->ShowQuickRecordFile(settings_, file);
            } else if (TRecordsF* records = windows_.records.Get()) {
                records->ShowRecordFile(settings_, file);
            }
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

void TMainF::OpenDroppedFile(const std::filesystem::path& file, QWidget* window) {
    const FileKind kind = KindOf(file);
    RunGuarded(dialogs_, window, [&] {
        // A window a file was dropped onto has been made.
        TRecordsF* records = windows_.records.Made();
        TformQuickRecords* quick = windows_.quickRecords.Made();
        if (window != nullptr && window == records && kind == FileKind::Record)
            records->ReadRecord(file);
        else if (window != nullptr && window == quick && kind == FileKind::QuickRecords)
            quick->ReadQuickRecords(file);
        else
            OpenWhenFree(*this, file);
    });
}

void TMainF::UseRecentFile(const std::filesystem::path& file) {
    settings_.recentFiles = WithRecentFile(settings_.recentFiles, FromPath(file));
    ShowRecentFiles();
}

void TMainF::ShowRecentFiles() {
    menus_.ShowRecentFiles(settings_.recentFiles);
    UpdateTitleAndCommands();
}

void TMainF::OpenRecentFile(size_t index) {
    if (index >= settings_.recentFiles.size())
        return;
    const Text file = settings_.recentFiles[index];
    std::error_code error;
    if (!std::filesystem::is_regular_file(ToPath(file), error)) {
        settings_.recentFiles = WithoutRecentFile(settings_.recentFiles, file);
        ShowRecentFiles();
        dialogs_.Message(this, Translate(u"The file is no longer there") + u"\n" + file,
                         Translate(u"Recent files"));
        return;
    }
    OpenWhenFree(*this, ToPath(file));
}

} // namespace tarvio::gui
