/*
 * Builds input for the benchmarks and provides the plain file operations they are compared with.
 * The record is filled in memory, while the quick records are streamed straight to disk; both take
 * their values from constants and the loop index, so repeated runs work on the same data. The
 * reading and saving limits use C stdio, with POSIX calls for the syncs, and share no state
 * between calls. Registration hands a body to Google Benchmark and has to happen before the
 * benchmarks are run.
 */
#include "bench_support.h"

#include "core/documents/xml_save.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace tarvio::bench {

RecordModel FullRecord() {
    RecordModel record;
    record.RecordCount = kMaxRecordSamples;
    for (int32_t i = 0; i < record.RecordCount; ++i) {
        const int32_t seconds = i * 10;
        TZaznamData& sample = record.RecordSet[static_cast<size_t>(i)];
        sample.Date = u"12.05.2026";
        // Samples lie ten seconds apart: i = 3499 gives 34990 seconds, which is hour 9, minute 43,
        // second 10.
        sample.Time = FormatInt(seconds / 3600 % 24) + u":" + FormatInt(seconds / 60 % 60) + u":" +
                      FormatInt(seconds % 60);
        sample.Pressure = FormatFixed(8000 + i % 700, 1, u'.');
        sample.Flow = FormatFixed(120.5 + i % 40, 2, u'.');
        // The remainder is taken before the multiplication, so the value falls from 55.2 to 52.3
        // over 30 samples and then starts again.
        sample.Temperature = FormatFixed(55.2 - i % 30 * 0.1, 1, u'.');
    }
    record.RecordCount2 = kMaxRecordSamples2;
    for (TZaznamData& sample : record.RecordSet2)
        sample = {u"", u"11:00:00", u"7900.0", u"118.20", u"54.9"};
    record.Options = kChannelPressure | kChannelTemperature | kChannelFlow;
    record.RecordTexts.Place = u"Residential block, east wing";
    record.RecordTexts.Description = u"Riser 12, night set-back";
    record.RecordTexts.SensorSN = u"TV-004217";
    record.Valve = {u"Brennvik", u"BV-S DN15.xml", 2.5, false, 0};
    record.Valve2 = {u"Brennvik", u"BV-S DN20.xml", 3, false, 0};
    record.HasPresetting2 = true;
    return record;
}

bool WriteFullQuickRecordFile(const std::filesystem::path& path) {
    CXmlSave xml;
    if (!xml.Open(path))
        return false;
    xml.WriteHeader();
    xml.BeginElement(u"QuickRecords");
    for (int i = 0; i < 5000; ++i) {
        xml.BeginElement(u"QuickRecord");
        xml.WriteText(u"Device", u"Tarvio");
        xml.WriteText(u"Version", u"15.0.0");
        xml.WriteText(u"Description", u"Riser " + FormatInt(i % 100));
        xml.WriteFloat(u"Pressure", 8000 + i % 700);
        xml.WriteFloat(u"Flow", 120.5 + i % 40);
        xml.WriteFloat(u"Requested_Flow", 125);
        xml.WriteText(u"Manufacturer", u"Brennvik");
        xml.WriteText(u"Valve_File", u"BV-S DN15.xml");
        xml.WriteFloat(u"Init_Presetting", -1000);
        xml.WriteFloat(u"Presetting", 2.5);
        xml.WriteText(u"Date", u"12.05.2026");
        xml.WriteText(u"Time", u"10:15:30");
        xml.EndElement(u"QuickRecord");
    }
    xml.EndElement(u"QuickRecords");
    // The results of the single writes are not looked at, so after a successful open the outcome
    // is what Close returns.
    return xml.Close();
}

size_t ReadAndCountOpenings(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return 0;
    std::fseek(file, 0, SEEK_END);
    const auto size = static_cast<size_t>(std::ftell(file));
    std::fseek(file, 0, SEEK_SET);
    // Room that nothing fills first, as the file's own units fill it.
    const auto units = std::make_unique_for_overwrite<char16_t[]>(size / 2);
    // fread counts in items of two bytes, so the result is already a number of units, and the loop
    // below stays within the part of the buffer that was filled.
    const size_t read = std::fread(units.get(), 2, size / 2, file);
    std::fclose(file);
    // A 32-bit count, so that the compiler compares and adds four units an instruction each.
    uint32_t openings = 0;
    // The comparison adds 0 or 1 without a branch. Closing tags count too: <a></a> gives 2.
    for (size_t i = 0; i < read; ++i)
        openings += units[i] == u'<';
    return openings;
}

bool WriteLikeSafeSave(const std::filesystem::path& target, std::string_view bytes) {
    auto beside = target;
    // Appended to the whole name, so a.proj becomes a.proj.baseline.part in the same folder, and
    // the rename stays within one directory.
    beside += ".baseline.part";
    std::FILE* file = std::fopen(beside.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands left of && so that it runs even after an earlier step failed; with the
    // operands swapped, a short write would skip the fclose below and leak the file.
    written = std::fflush(file) == 0 && written;
    written = ::fsync(::fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    std::filesystem::rename(beside, target, error);
    // Syncing the file covers its contents; the new name is an entry in the folder, which needs
    // its own sync.
    const auto folder = target.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
    return written && !error;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return {};
    // Cut to the count fread returned, so no filler zeros remain after a short read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

void RegisterWithBaseline(const std::string& name, Body measured, Body baseline) {
    RegisterAlone(name, std::move(measured));
    RegisterAlone(name + "/Baseline", std::move(baseline));
}

void RegisterAlone(const std::string& name, Body measured) {
    // Wall-clock time includes the waits for the disk, such as fsync, which CPU time would leave
    // out.
    benchmark::RegisterBenchmark(name.c_str(), std::move(measured))
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

} // namespace tarvio::bench
