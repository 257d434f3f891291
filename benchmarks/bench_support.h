#pragma once

#include "core/common/number.h"
#include "core/project/project.h"
#include "core/records/record.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarvio::bench {

// A project with all 100 branches filled, as a large balancing job has them.
inline TProject FullProject() {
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

// A record of the full 3500 samples at a catalogue valve, with the two samples of a second
// series, as the instrument hands a long recording over.
RecordModel FullRecord();

// Writes 5000 quick records with the program's document writer, as the instrument stores them.
bool WriteFullQuickRecordFile(const std::filesystem::path& path);

// A file of that name in the system's temporary folder.
inline std::filesystem::path ScratchFile(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

// The tight limit of reading a document: the whole file with one fread straight into its 16-bit
// units, then a count of its U+003C units in a loop that the compiler vectorises. Gives the count.
size_t ReadAndCountOpenings(const std::filesystem::path& path);

// The physical limit of saving a document: the same bytes with one fwrite into a file beside
// the target, flushed and synced, renamed over the target, the folder synced, as the safe save
// does.
bool WriteLikeSafeSave(const std::filesystem::path& target, std::string_view bytes);

// Every byte of a file.
std::string FileBytes(const std::filesystem::path& path);

using Body = std::function<void(benchmark::State&)>;

// Registers a benchmark and beside it, under its name with "/Baseline", the plain limit it is
// measured against; scripts/bench_table.py pairs the two by that name.
void RegisterWithBaseline(const std::string& name, Body measured, Body baseline);
// A benchmark without a baseline.
void RegisterAlone(const std::string& name, Body measured);

} // namespace tarvio::bench
