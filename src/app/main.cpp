// tarvio: the desktop program of Tarvio User Software.
#include "core/common/user_locale.h"
#include "core/main/single_instance_lock.h"
#include "gui/main/file_hand_over.h"
#include "gui/main/given_file.h"
#include "gui/main/program_icon.h"
#include "gui/main/program_windows.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/system_locale.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

namespace {

// A later start: the file it was given goes to the running program; either way it ends at
// once and shows nothing.
int HandOverToRunningProgram(const std::filesystem::path& lockFile, int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const auto file = tarvio::gui::GivenFile(argc, argv);
    if (!file)
        return 0;
    if (tarvio::gui::HandOverFile(tarvio::gui::HandOverSocketName(lockFile), *file))
        return 0;
    std::fprintf(stderr, "tarvio: the running program did not take %s\n", file->c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarvio;
    const auto lockFile = SingleInstanceLockFile();
    const SingleInstanceLock lock(lockFile);
    if (lock.HeldElsewhere())
        return HandOverToRunningProgram(lockFile, argc, argv);

    QApplication application(argc, argv);
    QApplication::setWindowIcon(gui::ProgramIcon());
    SetCurrentLocale(gui::SystemUserLocale());
    // Qt has taken its own options out of the arguments by now.
    const auto file = gui::GivenFile(argc, argv);
    gui::QtDialogs dialogs;
    int status = 0;
    gui::RunGuarded(dialogs, nullptr, [&] {
        gui::ProgramWindows windows(dialogs);
        // Listening before the start-up sequence: a file handed over while it runs waits until
        // the window is free for it.
        gui::HandOverServer handOver([&windows](const std::filesystem::path& handed) {
            gui::OpenHandedOver(*windows.mainF, handed);
        });
        handOver.Listen(gui::HandOverSocketName(lockFile));
        windows.Start();
        windows.mainF->show();
        if (file)
            gui::OpenWhenFree(*windows.mainF, *file);
        status = application.exec();
    });
    return status;
}
