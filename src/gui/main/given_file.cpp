#include "gui/main/given_file.h"

#include "gui/main/main_window.h"

#include <QApplication>
#include <QTimer>
#include <string_view>

namespace tarvio::gui {

namespace {

constexpr int kTryAgainMs = 250;

} // namespace

std::optional<std::filesystem::path> GivenFile(int argc, const char* const* argv) {
    // "--" before the file ends the options: a file's name may start as one.
    const int first = argc == 3 && std::string_view(argv[1]) == "--" ? 2 : 1;
    if (argc != first + 1 || *argv[first] == '\0')
        return std::nullopt;
    std::error_code error;
    auto file = std::filesystem::absolute(argv[first], error);
    if (error)
        return std::filesystem::path(argv[first]);
    return file;
}

void OpenWhenFree(TMainF& window, const std::filesystem::path& file) {
    if (window.OpenFileFromCommandLine(file))
        return;
    // Tied to the window: a window that goes takes the next try with it.
    QTimer::singleShot(kTryAgainMs, &window, [&window, file] { OpenWhenFree(window, file); });
}

void OpenHandedOver(TMainF& window, const std::filesystem::path& file) {
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
    if (!file.empty())
        OpenWhenFree(window, file);
}

} // namespace tarvio::gui
