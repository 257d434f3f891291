/*
 * Checks how quick record files are read into QuickRecords. Each test writes a document to a
 * scratch folder, passes it to ReadQuickRecordFile and compares both the outcome (Whole,
 * Incomplete or NotRead) and the records. Several tests read twice into the same records, to show
 * what a later file replaces and what a refused one leaves alone. The parameterised suite at the
 * end runs each case through every source in kSources, first refusing and then taking incomplete
 * files, always starting from the same two earlier records.
 */
#include "core/quickrecords/quick_record_file.h"
#include "core/quickrecords/quick_record_fixture.h"
#include "support/document_read_print.h"
#include "support/document_source.h"

#include <functional>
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
    // Shared by all reads within one test; GoogleTest builds a new fixture object for each test,
    // so nothing carries over between tests.
    QuickRecords records;
};

TEST_F(QuickRecordFile, FullFileFillsEveryField) {
    // The first record gives all twelve fields, with a decimal comma in its Flow although the
    // locale uses a point. The second gives only a few, out of order and with an unknown element
    // among them.
    ASSERT_EQ(
        ReadQuickRecordFile(
            File({QuickRecordLines(
                      {"<Device>Tarvio</Device>", "<Version>15.0.0</Version>",
                       "<Description>Riser 1</Description>", "<Pressure>12000.5</Pressure>",
                       "<Flow>12,5</Flow>", "<Requested_Flow>500</Requested_Flow>",
                       "<Manufacturer>Brennvik</Manufacturer>",
                       "<Valve_File>BV-S DN15.xml</Valve_File>",
                       "<Init_Presetting>-1</Init_Presetting>", "<Presetting>2.5</Presetting>",
                       "<Date>1.2.2024</Date>", "<Time>10:11:12</Time>"}),
                  // Any order, other elements skipped.
                  QuickRecordLines({"<Time>t</Time>", "<Other>x</Other>", "<Flow>12.5</Flow>",
                                    "<Description>Riser 2</Description>"})}),
            records),
        DocumentRead::Whole);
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
    // This read leaves one record behind, so the count of 0 after the empty root shows that a file
    // without records clears the earlier ones.
    ASSERT_EQ(ReadQuickRecordFile(File({QuickRecordLines({"<Flow>1</Flow>"})}), records),
              DocumentRead::Whole);
    ASSERT_EQ(ReadQuickRecordFile(File({}), records), DocumentRead::Whole);
    EXPECT_EQ(records.QuickRecordCount, 0);
    // Without a root there is nothing to read.
    EXPECT_EQ(ReadQuickRecordFile(Document({}), records), DocumentRead::NotRead);
}

TEST_F(QuickRecordFile, ReadsTheFirst5000RecordsOnly) {
    std::vector<std::vector<std::string>> many;
    // Writes one record more than the table can take. Numbers 0 to 4999 fill it and number 5000 is
    // dropped, and the file still counts as read whole.
    for (int i = 0; i < 5001; ++i)
        many.push_back(QuickRecordLines({"<Description>" + std::to_string(i) + "</Description>",
                                         "<Flow>" + std::to_string(i) + "</Flow>"}));
    ASSERT_EQ(ReadQuickRecordFile(File(many), records), DocumentRead::Whole);
    ASSERT_EQ(records.QuickRecordCount, kMaxQuickRecords);
    EXPECT_EQ(records.QuickRecordSet[4999].Description, u"4999");
    EXPECT_EQ(records.QuickRecordSet[4999].Flow, 4999);
    // The set keeps its fixed size however many records a file has; QuickRecordCount tells how
    // many of its entries are in use.
    EXPECT_EQ(records.QuickRecordSet.size(), static_cast<size_t>(kMaxQuickRecords));
}

TEST_F(QuickRecordFile, GarbledValuesReadAsZero) {
    // Each number is unreadable in its own way: a trailing letter, no text, two points, a value
    // too large for a double and a double sign. A value is taken entirely or not at all, so "12a"
    // gives 0 and not 12. One bad value spoils neither the other fields nor the outcome.
    ASSERT_EQ(
        ReadQuickRecordFile(
            File({QuickRecordLines(
                {"<Pressure>12a</Pressure>", "<Flow></Flow>",
                 "<Requested_Flow>1.2.3</Requested_Flow>", "<Presetting>1e999</Presetting>",
                 "<Init_Presetting>--1</Init_Presetting>", "<Description>ok</Description>"})}),
            records),
        DocumentRead::Whole);
    const TQRecords& record = records.QuickRecordSet[0];
    for (const double value : {record.Pressure, record.Flow, record.Requested_Flow,
                               record.Presetting, record.Init_Presetting})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(record.Description, u"ok");
}

TEST_F(QuickRecordFile, FieldMissingFromARecordShowsNothingOfAnEarlierFile) {
    // The first file fills Requested_Flow in both records and Date in the first, so that leftovers
    // would be visible after the second read.
    ASSERT_EQ(
        ReadQuickRecordFile(
            File({QuickRecordLines({"<Flow>450</Flow>", "<Requested_Flow>500</Requested_Flow>",
                                    "<Date>1.1.2020</Date>"}),
                  QuickRecordLines({"<Requested_Flow>700</Requested_Flow>"})}),
            records),
        DocumentRead::Whole);
    // Both records of this file have only a Flow. The other fields must return to their empty
    // values instead of keeping 500, 700 or the old date.
    ASSERT_EQ(ReadQuickRecordFile(File({QuickRecordLines({"<Flow>300</Flow>"}),
                                        QuickRecordLines({"<Flow>310</Flow>"})}),
                                  records),
              DocumentRead::Whole);
    ASSERT_EQ(records.QuickRecordCount, 2);
    for (const TQRecords& record : {records.QuickRecordSet[0], records.QuickRecordSet[1]}) {
        EXPECT_EQ(record.Requested_Flow, 0);
        EXPECT_EQ(record.Date, u"");
    }
    EXPECT_EQ(records.QuickRecordSet[1].Flow, 310);
}

TEST_F(QuickRecordFile, ItemsBeforeTheFirstRecordAreIgnored) {
    // The stray Date and Flow stand directly under the root, before any record is open. They must
    // not end up in the first record, which itself gives only a Time.
    ASSERT_EQ(
        ReadQuickRecordFile(Document({"<QuickRecords>", "\t<Date>stray</Date>", "\t<Flow>5</Flow>",
                                      "\t<QuickRecord>", "\t\t<Time>t</Time>", "\t</QuickRecord>",
                                      "</QuickRecords>"}),
                            records),
        DocumentRead::Whole);
    ASSERT_EQ(records.QuickRecordCount, 1);
    EXPECT_EQ(records.QuickRecordSet[0].Date, u"");
    EXPECT_EQ(records.QuickRecordSet[0].Flow, 0);
}

TEST_F(QuickRecordFile, ShorterFileAfterALongerOneCountsItsOwnRecords) {
    std::vector<std::vector<std::string>> ten(10, QuickRecordLines({"<Flow>1</Flow>"}));
    ASSERT_EQ(ReadQuickRecordFile(File(ten), records), DocumentRead::Whole);
    ASSERT_EQ(records.QuickRecordCount, 10);
    // Keeps three of the ten records, so the count must fall from 10 to 3 and not stay at the
    // larger number.
    ten.resize(3);
    ASSERT_EQ(ReadQuickRecordFile(File(ten), records), DocumentRead::Whole);
    EXPECT_EQ(records.QuickRecordCount, 3);
}

TEST_F(QuickRecordFile, UnreadableFileChangesNothing) {
    ASSERT_EQ(ReadQuickRecordFile(File({QuickRecordLines({"<Flow>450</Flow>"})}), records),
              DocumentRead::Whole);
    // This text starts directly with its root, without the XML declaration that Document puts at
    // the top of every other file here.
    test::WriteBytes(scratch / "plain.qrec", test::Utf16Le("<QuickRecords>\n\t<QuickRecord>\n"));
    EXPECT_EQ(ReadQuickRecordFile(scratch / "plain.qrec", records), DocumentRead::NotRead);
    EXPECT_EQ(ReadQuickRecordFile(scratch / "missing.qrec", records), DocumentRead::NotRead);
    // The path of the scratch folder itself, which exists but is not a file.
    EXPECT_EQ(ReadQuickRecordFile(scratch.Path(), records), DocumentRead::NotRead);
    // After three failed reads the record of the first file is still in place.
    EXPECT_EQ(records.QuickRecordCount, 1);
    EXPECT_EQ(records.QuickRecordSet[0].Flow, 450);
}

TEST_F(QuickRecordFile, TruncatedFileKeepsTheRecordsStarted) {
    const std::string whole =
        test::ReadBytes(File({QuickRecordLines({"<Flow>1</Flow>"}),
                              QuickRecordLines({"<Flow>2</Flow>", "<Time>x</Time>"})}));
    // The file on disk is UTF-16, so the tag has to be encoded the same way before its bytes can
    // be found.
    const std::string needle = test::Utf16Le("<Time>", false);
    // Only the second record has a Time, so the cut falls inside it, after its complete Flow
    // element. The record is left open, without its closing tag.
    test::WriteBytes(scratch / "cut.qrec", whole.substr(0, whole.find(needle)));
    // Take has to be asked for here so that the records of a cut file are kept; the outcome still
    // says Incomplete.
    ASSERT_EQ(ReadQuickRecordFile(scratch / "cut.qrec", records, IncompleteFile::Take),
              DocumentRead::Incomplete);
    ASSERT_EQ(records.QuickRecordCount, 2);
    EXPECT_EQ(records.QuickRecordSet[1].Flow, 2);
    EXPECT_EQ(records.QuickRecordSet[1].Time, u"");
}

// A file read over two records of an earlier file.
struct QuickReadCase {
    // Also becomes the last part of the test's name, so it must be unique in the suite and keep to
    // characters GoogleTest accepts there.
    const char* name;
    // Document puts the XML declaration before these lines and a line break after each of them.
    std::vector<std::string> lines;
    // The outcome expected both when incomplete files are refused and when they are taken; the
    // choice affects the records, not the outcome.
    DocumentRead read;
    // What the records hold after the file was read or taken.
    std::function<void(const QuickRecords&)> expect = [](const QuickRecords&) {};
};

// GoogleTest finds this function by its name and the type of its argument, and uses it to print
// the parameter in messages.
void PrintTo(const QuickReadCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class QuickRecordRead : public QuickRecordFile, public testing::WithParamInterface<QuickReadCase> {
protected:
    // A failed ASSERT_EQ leaves only this helper, not the test that calls it.
    void ExpectTheEarlierFile() {
        ASSERT_EQ(records.QuickRecordCount, 2);
        EXPECT_EQ(records.QuickRecordSet[1].Flow, 20);
    }
};

// Refused, a file that is not read whole changes nothing; taken, it gives what it holds.
TEST_P(QuickRecordRead, ChangesOnlyWhatTheFileHolds) {
    // The earlier file has a name of its own, because the file of the case is written under the
    // default name in.qrec.
    ASSERT_EQ(ReadQuickRecordFile(File({QuickRecordLines({"<Flow>10</Flow>"}),
                                        QuickRecordLines({"<Flow>20</Flow>"})},
                                       "earlier.qrec"),
                                  records),
              DocumentRead::Whole);
    const QuickRecords earlier = records;
    const auto path = Document(GetParam().lines);
    for (const test::Source source : test::kSources) {
        SCOPED_TRACE(test::SourceName(source));
        // Every source starts again from the two earlier records; otherwise the result of one
        // source would hide what the next one does.
        records = earlier;
        const auto read = [&](IncompleteFile incomplete) {
            return test::ReadFrom(source, path, [&](const auto& document) {
                return ReadQuickRecordFile(document, records, incomplete);
            });
        };
        // Refusing has to come first: taking an incomplete file replaces the records, and the
        // earlier ones could no longer be checked.
        ASSERT_EQ(read(IncompleteFile::Refuse), GetParam().read);
        if (GetParam().read != DocumentRead::Whole)
            ExpectTheEarlierFile();
        ASSERT_EQ(read(IncompleteFile::Take), GetParam().read);
        // Only a file that is not read at all leaves the records alone here. An incomplete one,
        // such as CutInARecord, kept the earlier Flow of 20 when refused and now gives its own
        // values.
        if (GetParam().read == DocumentRead::NotRead)
            ExpectTheEarlierFile();
        else
            GetParam().expect(records);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, QuickRecordRead,
    testing::Values(
        // A TAB, CR or LF of a text is a blank, and every later element is read.
        QuickReadCase{"TabInADescription",
                      {"<Q>", "\t<QuickRecord>", "\t\t<Description>Riser\t1</Description>",
                       "\t\t<Flow>450</Flow>", "\t</QuickRecord>", "\t<QuickRecord>",
                       "\t\t<Flow>460</Flow>", "\t</QuickRecord>", "</Q>"},
                      DocumentRead::Whole,
                      [](const QuickRecords& r) {
                          ASSERT_EQ(r.QuickRecordCount, 2);
                          EXPECT_EQ(r.QuickRecordSet[0].Description, u"Riser 1");
                          EXPECT_EQ(r.QuickRecordSet[0].Flow, 450);
                          EXPECT_EQ(r.QuickRecordSet[1].Flow, 460);
                      }},
        QuickReadCase{"CrLfInADate",
                      {"<Q>", "\t<QuickRecord>", "\t\t<Date>1.2.\r\n2024</Date>",
                       "\t\t<Time>10:11</Time>", "\t</QuickRecord>", "</Q>"},
                      DocumentRead::Whole,
                      [](const QuickRecords& r) {
                          ASSERT_EQ(r.QuickRecordCount, 1);
                          // CR and LF become one blank each, so two blanks stand between the point
                          // and the year.
                          EXPECT_EQ(r.QuickRecordSet[0].Date, u"1.2.  2024");
                          EXPECT_EQ(r.QuickRecordSet[0].Time, u"10:11");
                      }},
        // The instrument names the root as it likes: any name but a project's or a record's.
        QuickReadCase{"RootOfTheInstrument",
                      {"<QuickRecord>", "\t<Flow>7</Flow>", "</QuickRecord>"},
                      DocumentRead::Whole,
                      [](const QuickRecords& r) {
                          // The root itself has the name of a record and holds the Flow directly;
                          // it is read as one record.
                          ASSERT_EQ(r.QuickRecordCount, 1);
                          EXPECT_EQ(r.QuickRecordSet[0].Flow, 7);
                      }},
        QuickReadCase{"ProjectRoot",
                      {"<Project>", "\t<QuickRecord>", "\t\t<Flow>7</Flow>", "\t</QuickRecord>",
                       "</Project>"},
                      DocumentRead::NotRead},
        QuickReadCase{
            "RecordRoot",
            {"<Record>", "\t<QuickRecord>", "\t\t<Flow>7</Flow>", "\t</QuickRecord>", "</Record>"},
            DocumentRead::NotRead},
        QuickReadCase{"BlankLineBeforeTheRoot",
                      {"", "<Q>", "\t<QuickRecord>", "\t</QuickRecord>", "</Q>"},
                      DocumentRead::NotRead},
        QuickReadCase{"BlanksBeforeTheRoot",
                      {" \t<Q>", "\t<QuickRecord>", "\t</QuickRecord>", "</Q>"},
                      DocumentRead::NotRead},
        // A file that ends before its root's closing tag is incomplete; the value it cuts off
        // is not taken.
        QuickReadCase{"CutInARecord",
                      {"<Q>", "\t<QuickRecord>", "\t\t<Flow>1</Flow>", "\t</QuickRecord>",
                       "\t<QuickRecord>", "\t\t<Time>t</Time>", "\t\t<Flow>12"},
                      DocumentRead::Incomplete,
                      [](const QuickRecords& r) {
                          // The second record counts as soon as it is opened. Its complete Time is
                          // kept, while the Flow that breaks off after 12 stays 0, and the 20 of
                          // the earlier file is gone too.
                          ASSERT_EQ(r.QuickRecordCount, 2);
                          EXPECT_EQ(r.QuickRecordSet[1].Time, u"t");
                          EXPECT_EQ(r.QuickRecordSet[1].Flow, 0);
                      }},
        QuickReadCase{"CutBeforeTheRootsClosingTag",
                      {"<Q>", "\t<QuickRecord>", "\t\t<Flow>1</Flow>", "\t</QuickRecord>"},
                      DocumentRead::Incomplete,
                      [](const QuickRecords& r) {
                          // The only record is closed, so nothing of it is lost, yet the absent
                          // closing tag of the root is enough to make the file incomplete. The
                          // count falls from the earlier 2 to 1.
                          ASSERT_EQ(r.QuickRecordCount, 1);
                          EXPECT_EQ(r.QuickRecordSet[0].Flow, 1);
                      }}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace tarvio
