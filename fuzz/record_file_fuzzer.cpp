// The record reader: the file read as the records window opens it, its valves looked up in the
// catalogue, an incomplete file refused and then taken; then written, read and written again.
#include "core/records/record_file.h"
#include "fuzz_support.h"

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

void ExpectStableWrite(const RecordModel& record) {
    const auto folder = fuzz::ProgramFolderCopy();
    fuzz::Expect(WriteRecordFile(folder / "first.reco", record), "the record is written");
    RecordModel read;
    TValve valve;
    TValve valve2;
    fuzz::Expect(ReadRecordFile(folder / "first.reco", read, valve, valve2).read ==
                     DocumentRead::Whole,
                 "the written record is read whole");
    fuzz::Expect(WriteRecordFile(folder / "second.reco", read), "the record is written again");
    fuzz::Expect(fuzz::FileBytes(folder / "first.reco") == fuzz::FileBytes(folder / "second.reco"),
                 "write, read, write gives the first write's bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ProgramFolderCopy() / "input.reco";
    fuzz::WriteInput(file, fuzz::AsBytes(data, size));
    fuzz::Reading([&] {
        RecordModel record;
        TValve valve;
        TValve valve2;
        const DocumentRead refused = ReadRecordFile(file, record, valve, valve2).read;
        if (refused == DocumentRead::NotRead)
            return;
        if (refused == DocumentRead::Incomplete) {
            fuzz::Expect(record == RecordModel{}, "a refused incomplete file changes nothing");
            fuzz::Expect(ReadRecordFile(file, record, valve, valve2, IncompleteFile::Take).read ==
                             DocumentRead::Incomplete,
                         "an incomplete file is read incomplete again");
        }
        ExpectRecordValues(record);
        ExpectStableWrite(record);
    });
    return 0;
}
