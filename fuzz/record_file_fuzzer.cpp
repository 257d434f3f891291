// The record reader: the file read as the records window opens it, its valves looked up in the
// catalogue, an incomplete file refused and then taken; then written, read and written again.
#include "core/documents/xml_save.h"
#include "core/records/record_file.h"
#include "fuzz_support.h"

#include <algorithm>
#include <vector>

namespace {

using namespace tarvio;

void ExpectRecordValues(const RecordModel& record) {
    fuzz::Expect(record.RecordCount >= 0 && record.RecordCount <= kMaxRecordSamples,
                 "RecordCount within the sample table");
    fuzz::Expect(record.RecordCount2 >= 0 && record.RecordCount2 <= kMaxRecordSamples2,
                 "RecordCount2 within the second series");
    fuzz::Expect(record.RecordSet.size() == kMaxRecordSamples + 1 &&
                     record.RecordSet2.size() == kMaxRecordSamples2,
                 "the sample tables keep their size");
    for (const RecordValveValues* valve : {&record.Valve, &record.Valve2}) {
        fuzz::ExpectNumber(valve->Presetting, "Presetting");
        fuzz::ExpectNumber(valve->DirectKv, "DirectKv");
    }
}

// Whether the table holds nothing from the entry given on.
bool EmptyFrom(const std::vector<TZaznamData>& table, int32_t first) {
    return std::all_of(table.begin() + std::clamp<std::ptrdiff_t>(first, 0, table.size()),
                       table.end(), [](const TZaznamData& sample) { return IsEmpty(sample); });
}

// A record's two tables, set aside so that the rest of it compares and copies without them.
struct Tables {
    std::vector<TZaznamData> samples;
    std::vector<TZaznamData> samples2;
};

Tables TakeTables(RecordModel& record) {
    return {std::move(record.RecordSet), std::move(record.RecordSet2)};
}

void PutBack(RecordModel& record, Tables& tables) {
    record.RecordSet = std::move(tables.samples);
    record.RecordSet2 = std::move(tables.samples2);
}

// A fresh record without its tables.
const RecordModel& FreshRest() {
    static const RecordModel rest = [] {
        RecordModel record;
        TakeTables(record);
        return record;
    }();
    return rest;
}

// The record every input is read into, made once and fresh at the start of each input: its
// tables are far larger than an input, and making or copying them for every input would be
// most of the run.
RecordModel& Record() {
    static RecordModel record;
    return record;
}

// Whether the record is as made: its tables of their sizes and empty, the rest as fresh.
bool IsFresh(RecordModel& record) {
    Tables tables = TakeTables(record);
    const bool fresh = record == FreshRest() && tables.samples.size() == kMaxRecordSamples + 1 &&
                       tables.samples2.size() == kMaxRecordSamples2 &&
                       EmptyFrom(tables.samples, 0) && EmptyFrom(tables.samples2, 0);
    PutBack(record, tables);
    return fresh;
}

// The record fresh again for the next input. A read leaves the samples past its counts empty,
// so only those it counts are cleared.
void Refresh(RecordModel& record) {
    fuzz::Expect(EmptyFrom(record.RecordSet, record.RecordCount) &&
                     EmptyFrom(record.RecordSet2, record.RecordCount2),
                 "the samples past the counts are empty");
    Tables tables = TakeTables(record);
    std::fill_n(tables.samples.begin(), record.RecordCount, TZaznamData{});
    std::fill_n(tables.samples2.begin(), record.RecordCount2, TZaznamData{});
    record = FreshRest();
    PutBack(record, tables);
}

// Written, read back into the same record and written again: the first write's bytes come back.
void ExpectStableWrite(RecordModel& record) {
    CXmlSave first(CXmlSave::InMemory{});
    fuzz::Expect(WriteRecordFile(first, "first.reco", record), "the record is written");
    TValve valve;
    TValve valve2;
    fuzz::Expect(
        ReadRecordFile(DocumentSource(first.Bytes(), "first.reco"), record, valve, valve2).read ==
            DocumentRead::Whole,
        "the written record is read whole");
    CXmlSave second(CXmlSave::InMemory{});
    fuzz::Expect(WriteRecordFile(second, "second.reco", record), "the record is written again");
    fuzz::Expect(first.Bytes() == second.Bytes(),
                 "write, read, write gives the first write's bytes");
}

void ReadInput(const DocumentSource& input, RecordModel& record) {
    TValve valve;
    TValve valve2;
    const DocumentRead refused = ReadRecordFile(input, record, valve, valve2).read;
    if (refused == DocumentRead::NotRead)
        return;
    if (refused == DocumentRead::Incomplete) {
        fuzz::Expect(IsFresh(record), "a refused incomplete file changes nothing");
        fuzz::Expect(ReadRecordFile(input, record, valve, valve2, IncompleteFile::Take).read ==
                         DocumentRead::Incomplete,
                     "an incomplete file is read incomplete again");
    }
    ExpectRecordValues(record);
    ExpectStableWrite(record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ProgramFolderCopy(); // the catalogue the record's valves are looked up in
    const DocumentSource input(fuzz::AsBytes(data, size), "input.reco");
    RecordModel& record = Record();
    fuzz::Reading([&] { ReadInput(input, record); });
    Refresh(record);
    return 0;
}
