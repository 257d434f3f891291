// The quick records window opening a file of 5000 quick records, offscreen: the file read, the
// table and the three bar charts filled and each drawn once, beside the plain limit of reading
// the same file's bytes.
#include "bench_support.h"
#include "gui/platform/chart.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/quickrecords/quick_records_window.h"
#include "window_benchmarks.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <memory>

namespace tarvio::bench {

namespace {

// The window shows a full file within this.
constexpr double kOpenGoalMs = 300;

// Each time into a window just made, as the first file a run opens.
void OpenInNewWindow(benchmark::State& state, const std::filesystem::path& file) {
    gui::QtDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<gui::TformQuickRecords>(dialogs);
        window->resize(1300, 700);
        window->show();
        QCoreApplication::processEvents();
        auto* grid = window->findChild<QTableView*>("stringgridRecords");
        auto* pages = window->findChild<QTabWidget*>("PageControl1");
        state.ResumeTiming();
        if (!window->ReadQuickRecords(file)) {
            state.SkipWithError("the quick records cannot be read");
            break;
        }
        benchmark::DoNotOptimize(grid->grab());
        // Each chart on its own tab, as the user turns to it.
        for (auto index : {gui::TformQuickRecords::kFlow, gui::TformQuickRecords::kFlowDeviance,
                           gui::TformQuickRecords::kPressure}) {
            pages->setCurrentIndex(index + 1);
            benchmark::DoNotOptimize(window->ChartOf(index).grab());
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["goal_ms"] = kOpenGoalMs;
}

} // namespace

void RegisterQuickRecordsWindow() {
    const std::filesystem::path file = ScratchFile("tarvio-bench-window.qrec");
    WriteFullQuickRecordFile(file);
    RegisterWithBaseline(
        "OpenQuickRecordsWindow/5000Records",
        [file](benchmark::State& state) { OpenInNewWindow(state, file); },
        [file](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(ReadAndCountOpenings(file));
            state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
        });
}

} // namespace tarvio::bench
