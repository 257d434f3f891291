// tarvio: the desktop program of Tarvio User Software.
#include "common/user_locale.h"
#include "gui/main/program_windows.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/system_locale.h"
#include "main/single_instance_lock.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace tarvio;
    // A second start while the first runs ends at once and shows nothing.
    const SingleInstanceLock lock(SingleInstanceLockFile());
    if (lock.HeldElsewhere())
        return 0;

    QApplication application(argc, argv);
    SetCurrentLocale(gui::SystemUserLocale());
    gui::QtDialogs dialogs;
    int status = 0;
    gui::RunGuarded(dialogs, nullptr, [&] {
        gui::ProgramWindows windows(dialogs);
        windows.Start();
        windows.mainF->show();
        status = application.exec();
    });
    return status;
}
