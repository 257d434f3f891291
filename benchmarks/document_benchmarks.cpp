// Opening and saving the documents a technician waits on, each beside the plain limit of reading
// or writing the same file: the XML dialect scanner alone, the project, record and quick record
// readers, and the project and record writers.
#include "bench_support.h"
#include "core/common/program_folder.h"
#include "core/common/user_locale.h"
#include "core/documents/xml_load.h"
#include "core/project/project_file.h"
#include "core/quickrecords/quick_record_file.h"
#include "core/records/record_file.h"
#include "core/valves/valve.h"

#include <filesystem>

namespace {

using namespace tarvio;
using namespace tarvio::bench;
using std::filesystem::path;

// Readers within this ratio of the limit.
constexpr double kReaderGoal = 3;

path ProjectInput() {
    const path file = ScratchFile("tarvio-bench-read.proj");
    TProject project = FullProject();
    WriteProject(file, project);
    return file;
}

path RecordInput() {
    const path file = ScratchFile("tarvio-bench-read.reco");
    WriteRecordFile(file, FullRecord());
    return file;
}

path QuickRecordInput() {
    const path file = ScratchFile("tarvio-bench-read.qrec");
    WriteFullQuickRecordFile(file);
    return file;
}

// The limit of reading the input that make() writes.
Body ReadLimit(path (*make)()) {
    return [make](benchmark::State& state) {
        const path file = make();
        for (auto _ : state)
            benchmark::DoNotOptimize(ReadAndCountOpenings(file));
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
        std::filesystem::remove(file);
    };
}

// Every item with a tag, as the readers take them, the second root element of a record file too.
size_t ScanItems(CXmlLoad& xml) {
    size_t items = 0;
    while (true) {
        while (xml.ReadNextTagged() != 0)
            ++items;
        if (xml.Tag.empty())
            return items;
        ++items;
    }
}

Body Scan(path (*make)()) {
    return [make](benchmark::State& state) {
        const path file = make();
        for (auto _ : state) {
            CXmlLoad xml;
            if (!xml.Open(file) || !xml.CheckHeader()) {
                state.SkipWithError("the document cannot be opened");
                break;
            }
            benchmark::DoNotOptimize(ScanItems(xml));
        }
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
        state.counters["goal_ratio"] = kReaderGoal;
        std::filesystem::remove(file);
    };
}

// The catalogue the record's valves are loaded from.
void UseBuiltProgramFolder() {
    SetProgramFolder(path(TARVIO_BIN_DIR) / "");
}

// What a reader reads into, made before the timed loop as the window holds it.
struct RecordTarget {
    RecordModel record;
    TValve valve;
    TValve valve2;
};

bool ReadInto(const path& file, TProject& project) {
    return ReadProject(file, project) == DocumentRead::Whole;
}
bool ReadInto(const path& file, RecordTarget& target) {
    return ReadRecordFile(file, target.record, target.valve, target.valve2).read ==
           DocumentRead::Whole;
}
bool ReadInto(const path& file, QuickRecords& records) {
    return ReadQuickRecordFile(file, records) == DocumentRead::Whole;
}

// The user's decimal separator for the length of a benchmark.
class SeparatorScope {
public:
    explicit SeparatorScope(char16_t separator) {
        UserLocale locale = saved_;
        locale.decimalSeparator = separator;
        SetCurrentLocale(locale);
    }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;
    ~SeparatorScope() { SetCurrentLocale(saved_); }

private:
    UserLocale saved_ = CurrentLocale();
};

template <typename Target> Body Reader(path (*make)(), char16_t separator = u'.') {
    return [make, separator](benchmark::State& state) {
        const SeparatorScope scope(separator);
        UseBuiltProgramFolder();
        const path file = make();
        Target target;
        for (auto _ : state) {
            if (!ReadInto(file, target)) {
                state.SkipWithError("the document cannot be read");
                break;
            }
        }
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
        state.counters["goal_ratio"] = kReaderGoal;
        std::filesystem::remove(file);
    };
}

bool WriteFrom(const path& file, TProject& project) {
    return WriteProject(file, project);
}
bool WriteFrom(const path& file, const RecordModel& record) {
    return WriteRecordFile(file, record);
}

// A writer against the one fwrite of the bytes it writes, with the same flush and rename.
template <typename Document>
void RegisterWriter(const std::string& name, const char* file, Document (*make)()) {
    const path target = ScratchFile(file);
    RegisterWithBaseline(
        name,
        [target, make](benchmark::State& state) {
            Document document = make();
            for (auto _ : state) {
                if (!WriteFrom(target, document)) {
                    state.SkipWithError("the document cannot be written");
                    break;
                }
            }
            state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
            std::filesystem::remove(target);
        },
        [target, make](benchmark::State& state) {
            Document document = make();
            WriteFrom(target, document);
            const std::string bytes = FileBytes(target);
            for (auto _ : state)
                benchmark::DoNotOptimize(WriteLikeSafeSave(target, bytes));
            state.counters["bytes"] = static_cast<double>(bytes.size());
            std::filesystem::remove(target);
        });
}

const bool registered = [] {
    RegisterWithBaseline("ScanProjectFile", Scan(ProjectInput), ReadLimit(ProjectInput));
    RegisterWithBaseline("ScanRecordFile", Scan(RecordInput), ReadLimit(RecordInput));
    RegisterWithBaseline("ScanQuickRecordFile", Scan(QuickRecordInput),
                         ReadLimit(QuickRecordInput));
    RegisterWithBaseline("ReadProject/100Branches", Reader<TProject>(ProjectInput),
                         ReadLimit(ProjectInput));
    RegisterWithBaseline("ReadRecordFile/3500Samples", Reader<RecordTarget>(RecordInput),
                         ReadLimit(RecordInput));
    // The numbers are written with a point: one conversion each where the point is the user's
    // separator, two where the comma is.
    RegisterWithBaseline("ReadQuickRecordFile/5000Records/PointSeparator",
                         Reader<QuickRecords>(QuickRecordInput, u'.'), ReadLimit(QuickRecordInput));
    RegisterWithBaseline("ReadQuickRecordFile/5000Records/CommaSeparator",
                         Reader<QuickRecords>(QuickRecordInput, u','), ReadLimit(QuickRecordInput));
    RegisterWriter("WriteProject/100Branches", "tarvio-bench-write.proj", FullProject);
    RegisterWriter("WriteRecordFile/3500Samples", "tarvio-bench-write.reco", FullRecord);
    return true;
}();

} // namespace
