// The start-up to the shown main window, offscreen: the program's windows built and started as
// the program does it, the main window shown, exposed and painted once, beside a plain widget
// shown and painted the same way.
#include "bench_support.h"
#include "gui/main/program_windows.h"
#include "gui/platform/qt_dialogs.h"
#include "window_benchmarks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace tarvio::bench {

namespace {

// The main window is there and drawn within this.
constexpr double kStartGoalMs = 300;
// About the main window's own size, so that both paint as many pixels.
constexpr int kWidth = 898;
constexpr int kHeight = 725;

// A fresh user folder for one benchmark run: the start reads its settings there as on a first
// start, and the user's own folder stays untouched.
class TemporaryUserFolder {
public:
    TemporaryUserFolder() {
        if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
            previous_ = previous;
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvio-bench-XXXXXX");
        if (::mkdtemp(pattern.data()) != nullptr)
            folder_ = pattern;
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~TemporaryUserFolder() {
        if (previous_)
            ::setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    TemporaryUserFolder(const TemporaryUserFolder&) = delete;
    TemporaryUserFolder& operator=(const TemporaryUserFolder&) = delete;

    bool Made() const { return !folder_.empty(); }

private:
    std::filesystem::path folder_;
    std::optional<std::string> previous_;
};

// Shows the widget, lets the events run until its window is exposed and paints it once; false
// when it is not exposed within a few seconds.
bool ShowAndPaint(QWidget& widget) {
    widget.show();
    QElapsedTimer waited;
    waited.start();
    while (widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed()) {
        if (waited.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    benchmark::DoNotOptimize(widget.grab());
    return true;
}

// What is left of a deleted window (deferred deletions) goes before the next start.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void StartMainWindow(benchmark::State& state) {
    const TemporaryUserFolder userFolder;
    if (!userFolder.Made()) {
        state.SkipWithError("no temporary user folder");
        return;
    }
    gui::QtDialogs dialogs;
    for (auto _ : state) {
        auto windows = std::make_unique<gui::ProgramWindows>(dialogs);
        windows->Start();
        const bool shown = ShowAndPaint(*windows->mainF);
        state.PauseTiming();
        // Deleted without a close: a close would save the settings.
        windows.reset();
        Settle();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the main window was not exposed");
            break;
        }
    }
    state.counters["goal_ms"] = kStartGoalMs;
}

void ShowPlainWidget(benchmark::State& state) {
    for (auto _ : state) {
        auto widget = std::make_unique<QWidget>();
        widget->resize(kWidth, kHeight);
        const bool shown = ShowAndPaint(*widget);
        state.PauseTiming();
        widget.reset();
        Settle();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the widget was not exposed");
            break;
        }
    }
}

} // namespace

void RegisterStartUp() {
    RegisterWithBaseline("StartMainWindow", StartMainWindow, ShowPlainWidget);
}

} // namespace tarvio::bench
