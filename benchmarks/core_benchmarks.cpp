// Reading and writing a full project, the message lookup in a translated language, and the
// number conversion every typed value and document real goes through.
#include "bench_support.h"
#include "common/number.h"
#include "common/program_folder.h"
#include "lang/message_catalogue.h"
#include "lang/translate.h"
#include "project/project_file.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace tarvio;
using bench::FullProject;
using bench::ScratchFile;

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
