#include "gui/main/given_file.h"

#include "gui/main/main_window.h"

#include <QTimer>

namespace tarvio::gui {

namespace {

constexpr int kTryAgainMs = 250;

} // namespace

std::optional<std::filesystem::path> GivenFile(int argc, const char* const* argv) {
    if (argc != 2 || *argv[1] == '\0')
        return std::nullopt;
    std::error_code error;
    auto file = std::filesystem::absolute(argv[1], error);
    if (error)
        return std::filesystem::path(argv[1]);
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
    OpenWhenFree(window, file);
}

} // namespace tarvio::gui
