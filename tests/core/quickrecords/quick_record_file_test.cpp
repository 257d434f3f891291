#include "core/quickrecords/quick_record_fixture.h"
#include "quickrecords/quick_record_file.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::QuickRecordLines;

class QuickRecordFile : public test::QuickRecordFixture {
protected:
    // A file of records whose lines come one after another inside the root element.
    std::filesystem::path File(const std::vector<std::vector<std::string>>& elements,
                               const std::string& name = "in.qrec") {
        std::vector<std::string> lines = {"<QuickRecords>"};
        for (const auto& record : elements)
            lines.insert(lines.end(), record.begin(), record.end());
        lines.push_back("</QuickRecords>");
        return Document(lines, name);
    }
    QuickRecords records;
};

TEST_F(QuickRecordFile, FullFileFillsEveryField) {
    ASSERT_TRUE(ReadQuickRecordFile(
        File(
            {QuickRecordLines(
                 {"<Device>Tarvio</Device>", "<Version>15.0.0</Version>",
                  "<Description>Riser 1</Description>", "<Pressure>12000.5</Pressure>",
                  "<Flow>12,5</Flow>", "<Requested_Flow>500</Requested_Flow>",
                  "<Manufacturer>Brennvik</Manufacturer>", "<Valve_File>BV-S DN15.xml</Valve_File>",
                  "<Init_Presetting>-1</Init_Presetting>", "<Presetting>2.5</Presetting>",
                  "<Date>1.2.2024</Date>", "<Time>10:11:12</Time>"}),
             // Any order, other elements skipped.
             QuickRecordLines({"<Time>t</Time>", "<Other>x</Other>", "<Flow>12.5</Flow>",
                               "<Description>Riser 2</Description>"})}),
        records));
    ASSERT_EQ(records.QuickRecordCount, 2);
    const TQRecords expected{u"Tarvio", u"15.0.0", u"Riser 1",  12000.5f,
                             12.5,      500,       u"Brennvik", u"BV-S DN15.xml",
                             -1,        2.5,       u"1.2.2024", u"10:11:12"};
    EXPECT_TRUE(records.QuickRecordSet[0] == expected);
    EXPECT_EQ(records.QuickRecordSet[1].Flow, 12.5) << "comma and point read alike";
    EXPECT_EQ(records.QuickRecordSet[1].Time, u"t");
    EXPECT_EQ(records.QuickRecordSet[1].Description, u"Riser 2");
}

TEST_F(QuickRecordFile, EmptyRootGivesNoRecords) {
    ASSERT_TRUE(ReadQuickRecordFile(File({QuickRecordLines({"<Flow>1</Flow>"})}), records));
    ASSERT_TRUE(ReadQuickRecordFile(File({}), records));
    EXPECT_EQ(records.QuickRecordCount, 0);
    ASSERT_TRUE(ReadQuickRecordFile(Document({}), records));
    EXPECT_EQ(records.QuickRecordCount, 0);
}

TEST_F(QuickRecordFile, ReadsTheFirst5000RecordsOnly) {
    std::vector<std::vector<std::string>> many;
    for (int i = 0; i < 5001; ++i)
        many.push_back(QuickRecordLines({"<Description>" + std::to_string(i) + "</Description>",
                                         "<Flow>" + std::to_string(i) + "</Flow>"}));
    ASSERT_TRUE(ReadQuickRecordFile(File(many), records));
    ASSERT_EQ(records.QuickRecordCount, kMaxQuickRecords);
    EXPECT_EQ(records.QuickRecordSet[4999].Description, u"4999");
    EXPECT_EQ(records.QuickRecordSet[4999].Flow, 4999);
    EXPECT_EQ(records.QuickRecordSet.size(), static_cast<size_t>(kMaxQuickRecords));
}

TEST_F(QuickRecordFile, GarbledValuesReadAsZero) {
    ASSERT_TRUE(ReadQuickRecordFile(
        File({QuickRecordLines(
            {"<Pressure>12a</Pressure>", "<Flow></Flow>", "<Requested_Flow>1.2.3</Requested_Flow>",
             "<Presetting>1e999</Presetting>", "<Init_Presetting>--1</Init_Presetting>",
             "<Description>ok</Description>"})}),
        records));
    const TQRecords& record = records.QuickRecordSet[0];
    for (const double value : {record.Pressure, record.Flow, record.Requested_Flow,
                               record.Presetting, record.Init_Presetting})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(record.Description, u"ok");
}

TEST_F(QuickRecordFile, FieldMissingFromARecordShowsNothingOfAnEarlierFile) {
    ASSERT_TRUE(ReadQuickRecordFile(
        File({QuickRecordLines({"<Flow>450</Flow>", "<Requested_Flow>500</Requested_Flow>",
                                "<Date>1.1.2020</Date>"}),
              QuickRecordLines({"<Requested_Flow>700</Requested_Flow>"})}),
        records));
    ASSERT_TRUE(ReadQuickRecordFile(
        File({QuickRecordLines({"<Flow>300</Flow>"}), QuickRecordLines({"<Flow>310</Flow>"})}),
        records));
    ASSERT_EQ(records.QuickRecordCount, 2);
    for (const TQRecords& record : {records.QuickRecordSet[0], records.QuickRecordSet[1]}) {
        EXPECT_EQ(record.Requested_Flow, 0);
        EXPECT_EQ(record.Date, u"");
    }
    EXPECT_EQ(records.QuickRecordSet[1].Flow, 310);
}

TEST_F(QuickRecordFile, ItemsBeforeTheFirstRecordAreIgnored) {
    ASSERT_TRUE(ReadQuickRecordFile(
        Document({"<QuickRecords>", "\t<Date>stray</Date>", "\t<Flow>5</Flow>", "\t<QuickRecord>",
                  "\t\t<Time>t</Time>", "\t</QuickRecord>", "</QuickRecords>"}),
        records));
    ASSERT_EQ(records.QuickRecordCount, 1);
    EXPECT_EQ(records.QuickRecordSet[0].Date, u"");
    EXPECT_EQ(records.QuickRecordSet[0].Flow, 0);
}

TEST_F(QuickRecordFile, ShorterFileAfterALongerOneCountsItsOwnRecords) {
    std::vector<std::vector<std::string>> ten(10, QuickRecordLines({"<Flow>1</Flow>"}));
    ASSERT_TRUE(ReadQuickRecordFile(File(ten), records));
    ASSERT_EQ(records.QuickRecordCount, 10);
    ten.resize(3);
    ASSERT_TRUE(ReadQuickRecordFile(File(ten), records));
    EXPECT_EQ(records.QuickRecordCount, 3);
}

TEST_F(QuickRecordFile, UnreadableFileChangesNothing) {
    ASSERT_TRUE(ReadQuickRecordFile(File({QuickRecordLines({"<Flow>450</Flow>"})}), records));
    test::WriteBytes(scratch / "plain.qrec", test::Utf16Le("<QuickRecords>\n\t<QuickRecord>\n"));
    EXPECT_FALSE(ReadQuickRecordFile(scratch / "plain.qrec", records));
    EXPECT_FALSE(ReadQuickRecordFile(scratch / "missing.qrec", records));
    EXPECT_FALSE(ReadQuickRecordFile(scratch.Path(), records));
    EXPECT_EQ(records.QuickRecordCount, 1);
    EXPECT_EQ(records.QuickRecordSet[0].Flow, 450);
}

TEST_F(QuickRecordFile, TruncatedFileKeepsTheRecordsStarted) {
    const std::string whole =
        test::ReadBytes(File({QuickRecordLines({"<Flow>1</Flow>"}),
                              QuickRecordLines({"<Flow>2</Flow>", "<Time>x</Time>"})}));
    const std::string needle = test::Utf16Le("<Time>", false);
    test::WriteBytes(scratch / "cut.qrec", whole.substr(0, whole.find(needle)));
    ASSERT_TRUE(ReadQuickRecordFile(scratch / "cut.qrec", records));
    ASSERT_EQ(records.QuickRecordCount, 2);
    EXPECT_EQ(records.QuickRecordSet[1].Flow, 2);
    EXPECT_EQ(records.QuickRecordSet[1].Time, u"");
}

} // namespace
} // namespace tarvio
