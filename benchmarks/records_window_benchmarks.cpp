// The records window opening a full record, offscreen: the file read, the table and the three
// charts filled and each turned to and drawn once, beside the plain limit of reading the same
// file's bytes.
#include "bench_support.h"
#include "core/common/program_folder.h"
#include "core/lang/message_catalogue.h"
#include "core/records/record_file.h"
#include "gui/platform/chart.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/records/records_window.h"
#include "window_benchmarks.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <cstdlib>
#include <memory>

namespace {

using namespace tarvio;
using namespace tarvio::bench;

// The window shows a full record within this.
constexpr double kOpenGoalMs = 100;

// Each time into a window just made, as the first record a run opens: the charts then change
// from their empty axes to the record's.
void OpenInNewWindow(benchmark::State& state, const std::filesystem::path& file) {
    gui::QtDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<gui::TRecordsF>(dialogs, nullptr);
        window->resize(1300, 700);
        window->show();
        QCoreApplication::processEvents();
        auto* grid = window->findChild<QTableView*>("StringGrid1");
        auto* pages = window->findChild<QTabWidget*>("PageControl1");
        state.ResumeTiming();
        if (!window->ReadRecord(file)) {
            state.SkipWithError("the record cannot be read");
            break;
        }
        benchmark::DoNotOptimize(grid->grab());
        // Each chart on its own tab, as the user turns to it, so that it is drawn at the size
        // the window gives it.
        for (auto index :
             {gui::TRecordsF::kPressure, gui::TRecordsF::kFlow, gui::TRecordsF::kTemperature}) {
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

void tarvio::bench::RegisterRecordsWindow() {
    const std::filesystem::path file = ScratchFile("tarvio-bench-window.reco");
    WriteRecordFile(file, FullRecord());
    RegisterWithBaseline(
        "OpenRecordsWindow/3500Samples",
        [file](benchmark::State& state) { OpenInNewWindow(state, file); },
        [file](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(ReadAndCountOpenings(file));
            state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
        });
}

int main(int argc, char** argv) {
    // Drawn offscreen unless another platform is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    SetProgramFolder(std::filesystem::path(TARVIO_BIN_DIR) / "");
    LoadLanguageIndex();
    RegisterRecordsWindow();
    RegisterQuickRecordsWindow();
    RegisterStartUp();
    RegisterChartInteraction();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
