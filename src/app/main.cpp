// tarvio: the desktop program of Tarvio User Software.
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/documents/version.h"
#include "core/main/single_instance_lock.h"
#include "gui/main/file_hand_over.h"
#include "gui/main/given_file.h"
#include "gui/main/program_icon.h"
#include "gui/main/program_windows.h"
#include "gui/platform/error_display.h"
#include "gui/platform/first_paint.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/system_locale.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr char kUsage[] =
    "usage: tarvio [FILE]\n"
    "\n"
    "Tarvio User Software, the desktop program for balancing hydronic heating and cooling\n"
    "circuits. FILE, a project (.proj), a record (.reco) or quick records (.qrec), is opened once\n"
    "the program has started; when the program already runs, it takes FILE and comes to the\n"
    "front.\n"
    "\n"
    "options:\n"
    "  --help              this text\n"
    "  --version           the version\n"
    "  --quit-after-paint  start as usual, then end with status 0 once the main window has\n"
    "                      been painted, saving nothing: a start-up to measure\n";

// What the words before "--" ask for: the usage, the version, or nothing but the program.
enum class Asked { Program, Usage, Version };

Asked AskedFor(int argc, const char* const* argv) {
    Asked asked = Asked::Program;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--")
            break;
        if (word == "--help")
            return Asked::Usage;
        if (word == "--version")
            asked = Asked::Version;
    }
    return asked;
}

// Takes the option out of the words before "--"; true when it was there.
bool TakeOption(int& argc, char** argv, std::string_view option) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--")
            return false;
        if (word == option) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return true;
        }
    }
    return false;
}

// A later start: the file it was given goes to the running program, which comes to the front
// also without one; either way it ends at once and shows nothing.
int HandOverToRunningProgram(const std::filesystem::path& lockFile, int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString socket = tarvio::gui::HandOverSocketName(lockFile);
    const auto file = tarvio::gui::GivenFile(argc, argv);
    if (!file) {
        tarvio::gui::CallForward(socket);
        return 0;
    }
    if (tarvio::gui::HandOverFile(socket, *file))
        return 0;
    std::fprintf(stderr, "tarvio: the running program did not take %s\n", file->c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tarvio;
    // Answered before anything is started: no window, no display, no lock.
    switch (AskedFor(argc, argv)) {
    case Asked::Usage:
        std::fputs(kUsage, stdout);
        return 0;
    case Asked::Version:
        std::printf("%s\n", ToUtf8(VersionText()).c_str());
        return 0;
    case Asked::Program:
        break;
    }
    const bool quitAfterPaint = TakeOption(argc, argv, "--quit-after-paint");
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
        std::optional<gui::QuitAfterFirstPaint> quit;
        if (quitAfterPaint)
            quit.emplace(*windows.mainF);
        windows.mainF->show();
        // Only the program that holds the lock comes here: the project a run that died kept is
        // this one's to offer. A run that only measures the start-up has nobody to answer and
        // leaves it as it is.
        if (!quitAfterPaint)
            windows.mainF->OfferRecovery();
        if (file)
            gui::OpenWhenFree(*windows.mainF, *file);
        // A window the file opened in may have held the first paint in its own loop.
        status = quit && quit->Done() ? 0 : application.exec();
    });
    return status;
}
