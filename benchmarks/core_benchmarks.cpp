// Reading and writing a full project, the message lookup in a translated language, and the
// number conversion every typed value and document real goes through.
#include "common/number.h"
#include "common/program_folder.h"
#include "lang/message_catalogue.h"
#include "lang/translate.h"
#include "project/project_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace tarvio;

TProject FullProject() {
    TProject project;
    project.Name = u"Residential block, east wing";
    project.Branch_Count = 100;
    for (int slot = 0; slot <= 100; ++slot) {
        TBranch& branch = project.Branches[slot];
        branch.Name = u"Riser " + FormatInt(slot);
        branch.Manufacturer = u"Brennvik";
        branch.Valve = u"BV-S DN15.xml";
        branch.Request_Flow = 120.5 + slot;
        branch.Pressure = 8000 + slot;
        branch.Presetting = 2.5;
        branch.Date = u"30.12.2026";
    }
    return project;
}

std::filesystem::path ScratchFile(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

void WriteFullProject(benchmark::State& state) {
    TProject project = FullProject();
    const auto path = ScratchFile("tarvio-bench-write.proj");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteProject(path, project));
    std::filesystem::remove(path);
}
BENCHMARK(WriteFullProject);

void ReadFullProject(benchmark::State& state) {
    TProject project = FullProject();
    const auto path = ScratchFile("tarvio-bench-read.proj");
    WriteProject(path, project);
    for (auto _ : state) {
        TProject read;
        benchmark::DoNotOptimize(ReadProject(path, read));
    }
    std::filesystem::remove(path);
}
BENCHMARK(ReadFullProject);

void TranslateHit(benchmark::State& state) {
    SetProgramFolder(std::filesystem::path(TARVIO_BIN_DIR) / "");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(Translate(u"Project saved"));
    SetCurrentLanguage(0);
}
BENCHMARK(TranslateHit);

void ParseTypedNumber(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseNumber(u"12345,678"));
}
BENCHMARK(ParseTypedNumber);

} // namespace
