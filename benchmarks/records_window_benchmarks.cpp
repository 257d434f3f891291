// The records window opening a full record: the file read, the table and the three charts
// filled and drawn once, offscreen; beside it the plain read and scan of the same bytes.
#include "common/program_folder.h"
#include "gui/platform/chart.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/records/records_window.h"
#include "lang/message_catalogue.h"
#include "records/record_file.h"

#include <QApplication>
#include <QPixmap>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace tarvio {
namespace {

// A record of 3500 samples a second apart, every channel recorded.
std::filesystem::path FullRecordFile() {
    RecordModel record;
    record.RecordCount = kMaxRecordSamples;
    record.Options = kChannelPressure | kChannelFlow | kChannelTemperature;
    record.RecordTexts.Place = u"Plant room, riser 2";
    record.Valve = {u"Brennvik", u"BV-S DN15.xml", 3.5, false, 0};
    for (int i = 0; i < kMaxRecordSamples; ++i) {
        const int seconds = 8 * 3600 + i;
        const std::string time = std::to_string(seconds / 3600) + ":" +
                                 std::to_string(seconds / 600 % 6) +
                                 std::to_string(seconds / 60 % 10) + ":" +
                                 std::to_string(seconds / 10 % 6) + std::to_string(seconds % 10);
        record.RecordSet[static_cast<size_t>(i)] = {
            u"7.3.2014", FromUtf8(time), FromUtf8(std::to_string(12000 + (i * 37) % 900) + ".5"),
            FromUtf8(std::to_string(350 + (i * 13) % 40) + ".2"),
            FromUtf8(std::to_string(40 + (i * 7) % 9) + ".1")};
    }
    const auto path = std::filesystem::temp_directory_path() / "tarvio-bench-full.reco";
    WriteRecordFile(path, record);
    return path;
}

const std::filesystem::path& RecordPath() {
    static const std::filesystem::path path = FullRecordFile();
    return path;
}

// Each time into a window just made, as the first record a run opens: the charts then change
// from their empty axes to the record's.
void ReadAndFillRecordsWindow(benchmark::State& state) {
    gui::QtDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<gui::TRecordsF>(dialogs, nullptr);
        window->resize(1300, 700);
        window->show();
        QCoreApplication::processEvents();
        auto* grid = window->findChild<QTableWidget*>("StringGrid1");
        state.ResumeTiming();
        window->ReadRecord(RecordPath());
        benchmark::DoNotOptimize(grid->grab());
        for (auto index :
             {gui::TRecordsF::kPressure, gui::TRecordsF::kFlow, gui::TRecordsF::kTemperature})
            benchmark::DoNotOptimize(window->ChartOf(index).grab());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ReadAndFillRecordsWindow)->Unit(benchmark::kMillisecond);

// The least any reader could take: the file's bytes read and every tag counted.
void PlainReadAndScanOfTheSameBytes(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream file(RecordPath(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        size_t tags = 0;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            tags += bytes[i] == '<' && bytes[i + 1] == 0;
        benchmark::DoNotOptimize(tags);
    }
}
BENCHMARK(PlainReadAndScanOfTheSameBytes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarvio

int main(int argc, char** argv) {
    // Drawn offscreen unless a display is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    tarvio::SetProgramFolder(std::filesystem::path(TARVIO_BIN_DIR) / "");
    tarvio::LoadLanguageIndex();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
