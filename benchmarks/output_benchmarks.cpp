// The exports and the report a technician waits on: each writer on a full project's export table
// and on a table of 5000 rows (the size of a quick records table), and the report of 100
// branches.
#include "bench_support.h"
#include "core/output/csv_writer.h"
#include "core/output/html_writer.h"
#include "core/output/project_export.h"
#include "core/output/project_report.h"
#include "core/output/xls_writer.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace tarvio;
using bench::FullProject;
using bench::ScratchFile;

// What the technician may wait for an export, the file on disk.
constexpr double kExportGoalMs = 50;

// Rows of numbers, dates and names, as a table of quick records holds them.
TextTable RecordsTable() {
    TextTable table(8, 5000);
    for (int row = 0; row < table.RowCount(); ++row) {
        const Text cells[] = {FormatInt(row + 1),
                              u"12.05.2026",
                              u"10:15:30",
                              u"Riser " + FormatInt(row % 100),
                              u"12.5",
                              FormatInt(300 + row % 90),
                              u"55.2",
                              u"Brennvik BV-S DN15"};
        for (int column = 0; column < table.ColumnCount(); ++column)
            table.SetCell(column, row, cells[column]);
    }
    return table;
}

bool SaveTable(const TextTable& table, const std::filesystem::path& name, ExportFormat format) {
    switch (format) {
    case ExportFormat::Xls:
        return SaveGridAsXls(table, name);
    case ExportFormat::Html:
        return SaveGridAsHtml(table, name);
    case ExportFormat::Csv:
        break;
    }
    return SaveGridAsCsv(table, name, false);
}

void ProjectExportTableOf100Branches(benchmark::State& state) {
    const TProject project = FullProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectExportTable(project));
}
BENCHMARK(ProjectExportTableOf100Branches)->UseRealTime();

// The whole menu command after the dialog: the table laid out and written beside and over the
// old file.
void ExportProjectOf100Branches(benchmark::State& state, ExportFormat format) {
    const TProject project = FullProject();
    const std::filesystem::path name = ScratchFile("tarvio-bench-export");
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveProjectExport(ProjectExportTable(project), name, format));
    std::filesystem::remove(ExportFileName(name, format));
    state.counters["goal_ms"] = kExportGoalMs;
}
BENCHMARK_CAPTURE(ExportProjectOf100Branches, Xls, ExportFormat::Xls)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ExportProjectOf100Branches, Html, ExportFormat::Html)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ExportProjectOf100Branches, Csv, ExportFormat::Csv)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void SaveTableOf5000Rows(benchmark::State& state, ExportFormat format) {
    const TextTable table = RecordsTable();
    const std::filesystem::path name = ScratchFile("tarvio-bench-table");
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveTable(table, name, format));
    std::filesystem::remove(ExportFileName(name, format));
    state.counters["goal_ms"] = kExportGoalMs;
}
BENCHMARK_CAPTURE(SaveTableOf5000Rows, Xls, ExportFormat::Xls)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SaveTableOf5000Rows, Html, ExportFormat::Html)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SaveTableOf5000Rows, Csv, ExportFormat::Csv)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The bytes alone, without the disk.
void XlsBytesOf5000Rows(benchmark::State& state) {
    const TextTable table = RecordsTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(XlsBytes(table));
}
BENCHMARK(XlsBytesOf5000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

void HtmlBytesOf5000Rows(benchmark::State& state) {
    const TextTable table = RecordsTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlBytes(table));
}
BENCHMARK(HtmlBytesOf5000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

void CsvBytesOf5000Rows(benchmark::State& state) {
    const TextTable table = RecordsTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvBytes(table));
}
BENCHMARK(CsvBytesOf5000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

void ProjectReportOf100Branches(benchmark::State& state) {
    const TProject project = FullProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectReport(project, u"Balanced project"));
}
BENCHMARK(ProjectReportOf100Branches)->UseRealTime();

} // namespace
