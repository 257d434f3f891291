// The quick record reader: the file read into the quick records window's table, an incomplete
// file refused and then taken.
#include "core/quickrecords/quick_record_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarvio;
    const DocumentSource input(fuzz::AsBytes(data, size), "input.qrec");
    // A conversion error leaves the lambda at once: the checks after it are skipped and the table
    // stays as the throw left it.
    fuzz::Reading([&] {
        // Kept from input to input, so a read meets what the last one left and the count before
        // need not be 0.
        static QuickRecords records;
        const int32_t countBefore = records.QuickRecordCount;
        const DocumentRead refused = ReadQuickRecordFile(input, records);
        if (refused == DocumentRead::NotRead)
            return;
        if (refused == DocumentRead::Incomplete) {
            fuzz::Expect(records.QuickRecordCount == countBefore,
                         "a refused incomplete file changes nothing");
            // Taking the file still answers Incomplete, but the rows it gave are now in the table
            // and go through the checks below.
            fuzz::Expect(ReadQuickRecordFile(input, records, IncompleteFile::Take) ==
                             DocumentRead::Incomplete,
                         "an incomplete file is read incomplete again");
        }
        fuzz::Expect(records.QuickRecordCount >= 0 && records.QuickRecordCount <= kMaxQuickRecords,
                     "QuickRecordCount within the table");
        fuzz::Expect(records.QuickRecordSet.size() == kMaxQuickRecords, "the table keeps its size");
        // Expect aborts on failure, so the loop is reached only with a count within the table's
        // size, which keeps every index valid.
        for (int32_t i = 0; i < records.QuickRecordCount; ++i) {
            const TQRecords& record = records.QuickRecordSet[static_cast<size_t>(i)];
            for (double value : {record.Pressure, record.Flow, record.Requested_Flow,
                                 record.Init_Presetting, record.Presetting})
                fuzz::ExpectNumber(value, "a quick record's value");
        }
    });
    return 0;
}
