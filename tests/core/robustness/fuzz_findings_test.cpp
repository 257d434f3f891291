// Inputs the fuzz targets found, each read as its target reads it and held to the same rule.
#include "core/common/program_folder.h"
#include "core/documents/xml_save.h"
#include "core/records/record_file.h"
#include "core/valves/valve.h"
#include "core/valves/valve_document.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

// A record whose sample has neither time nor date took the record's date only once it was
// saved, so the second save differed from the first.
TEST(FuzzFindings, RecordSampleWithoutTimeSavesAsItReads) {
    test::ScopedProgramFolder folder(test::BuiltProgramFolder() / "");
    test::ScratchFolder scratch;
    RecordModel record;
    TValve valve;
    TValve valve2;
    // The root the fuzzer gave it names no record, which the reader now refuses.
    std::string finding =
        test::ReadBytes(test::TestData("fuzz/record_file/sample-without-time.reco"));
    const std::string root = test::Utf16Le("<\x04", false);
    ASSERT_NE(finding.find(root), std::string::npos);
    finding.replace(finding.find(root), root.size(), test::Utf16Le("<Record", false));
    test::WriteBytes(scratch / "finding.reco", finding);
    ASSERT_EQ(
        ReadRecordFile(scratch / "finding.reco", record, valve, valve2, IncompleteFile::Take).read,
        DocumentRead::Incomplete);
    ASSERT_TRUE(WriteRecordFile(scratch / "first.reco", record));
    RecordModel read;
    ASSERT_EQ(ReadRecordFile(scratch / "first.reco", read, valve, valve2).read,
              DocumentRead::Whole);
    ASSERT_TRUE(WriteRecordFile(scratch / "second.reco", read));
    EXPECT_EQ(test::ReadBytes(scratch / "second.reco"), test::ReadBytes(scratch / "first.reco"));
    for (int32_t i = 0; i < record.RecordCount; ++i)
        EXPECT_EQ(read.RecordSet[i].Date, record.RecordSet[i].Date) << "sample " << i;
}

// A power law whose exponent overflows gave an infinite flow, shown as a number.
TEST(FuzzFindings, OverflowingPowerLawGivesNoFlow) {
    test::ScratchFolder scratch;
    std::filesystem::create_directories(scratch / "Valves/Fuzz");
    std::filesystem::copy_file(test::TestData("fuzz/valve_document/power-law-overflow.xml"),
                               scratch / "Valves/Fuzz/power-law.xml");
    test::ScopedProgramFolder folder(scratch.Path() / "");
    TValve valve;
    valve.Manufacturer = u"Fuzz";
    valve.Valve = u"power-law.xml";
    ASSERT_TRUE(LoadCharacteristic(valve));
    ASSERT_EQ(valve.Type, 8);
    // The flow is 1000 * (pressure in bar)^1000: finite up to 1 bar, beyond any double above.
    for (double pressure : {300000.0, 2000000.0})
        EXPECT_EQ(FlowFromPressure(valve, pressure), -1000) << pressure;
    EXPECT_EQ(FlowFromPressure(valve, 100000), 1000);
    EXPECT_EQ(FlowFromPressure(valve, 1), 0);
}

} // namespace
} // namespace tarvio
