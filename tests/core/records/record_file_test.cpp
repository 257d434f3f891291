/*
 * Checks that records are written to .reco files and read back unchanged, and what a read does
 * with files that are cut short, foreign or faulty. FullRecord and RecordWithSecondSeries build
 * the input, Written saves it to the scratch folder, Read loads it, and ExpectSameRecord compares
 * the two. A read also works on two valves handed in by the caller, current for the first series
 * and second for the other, so many tests look at the valves as well as at the record. The
 * parametrised suite near the end runs small documents through both ways of treating an incomplete
 * file.
 */
#include "core/common/error.h"
#include "core/documents/failing_stream.h"
#include "core/documents/xml_save.h"
#include "core/records/record_file.h"
#include "core/records/record_fixture.h"
#include "core/valves/valve_document.h"
#include "core/valves/valve_names.h"
#include "support/document_read_print.h"
#include "support/document_source.h"

#include <functional>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::Number;
using test::Sample;

// A record with every field set and the given number of samples, its texts as a read makes
// them for the valve BV-S DN15 of Brennvik.
RecordModel FullRecord(int32_t samples) {
    // The loop fills the table from entry 0 without a bound of its own, so samples must not exceed
    // kMaxRecordSamples. The place holds angle brackets, an ampersand and quotes on purpose, to
    // prove that such characters survive a write and a read.
    RecordModel record;
    for (int32_t i = 0; i < samples; ++i)
        record.RecordSet[i] = Sample(i);
    record.RecordCount = samples;
    record.Options = kChannelPressure | kChannelTemperature | kChannelFlow;
    record.Valve = {u"Brennvik", u"BV-S DN15.xml", 3.25, false, 1.5};
    record.RecordTexts = {u"Boiler room <B> & \"C\"",
                          u"Night run",
                          u"Brennvik",
                          u"BV-S DN15",
                          u"",
                          u"",
                          u"3.25",
                          u"",
                          u"SN 4711"};
    return record;
}

// FullRecord with a second series of two samples at the valve CMV DN15 of Calidor.
RecordModel RecordWithSecondSeries() {
    // The samples of the second series have an empty date because the second Record element is
    // written without dates; any text here would be lost in the file and fail the comparison.
    // Values such as 120,5 and 40.5 are kept as text, so both separators come back as they were.
    RecordModel record = FullRecord(5);
    record.RecordSet2[0] = {u"", u"1:00:00", u"2500", u"120,5", u"40.5"};
    record.RecordSet2[1] = {u"", u"1:00:01", u"2600", u"121", u"40.6"};
    record.RecordCount2 = 2;
    record.Valve2 = {u"Calidor", u"CMV DN15.xml", 2.5, false, 0};
    record.HasPresetting2 = true;
    record.RecordTexts.ValveMaker2 = u"Calidor";
    record.RecordTexts.ValveName2 = u"CMV DN15";
    record.RecordTexts.PresettingText2 = u"2.5";
    return record;
}

// The tables are compared over their full size, not just up to the counts, so an entry left behind
// past the last sample is found too.
void ExpectSameRecord(const RecordModel& actual, const RecordModel& expected) {
    EXPECT_EQ(actual.RecordCount, expected.RecordCount);
    EXPECT_EQ(actual.RecordCount2, expected.RecordCount2);
    EXPECT_EQ(actual.Options, expected.Options);
    EXPECT_TRUE(actual.RecordTexts == expected.RecordTexts)
        << ToUtf8(actual.RecordTexts.Place) << " / " << ToUtf8(actual.RecordTexts.ValveName)
        << " / " << ToUtf8(actual.RecordTexts.PresettingText) << " / "
        << ToUtf8(actual.RecordTexts.PresettingText2) << " / "
        << ToUtf8(actual.RecordTexts.SensorSN);
    EXPECT_TRUE(actual.Valve == expected.Valve) << ToUtf8(actual.Valve.Manufacturer);
    EXPECT_TRUE(actual.Valve2 == expected.Valve2) << ToUtf8(actual.Valve2.Manufacturer);
    EXPECT_EQ(actual.HasPresetting2, expected.HasPresetting2);
    // ASSERT leaves this helper at the first sample that differs, which keeps one fault from
    // printing thousands of failures. It does not end the calling test.
    for (size_t i = 0; i < expected.RecordSet.size(); ++i)
        ASSERT_TRUE(actual.RecordSet[i] == expected.RecordSet[i])
            << "sample " << i << ": " << ToUtf8(actual.RecordSet[i].Date) << " "
            << ToUtf8(actual.RecordSet[i].Time);
    for (size_t i = 0; i < expected.RecordSet2.size(); ++i)
        EXPECT_TRUE(actual.RecordSet2[i] == expected.RecordSet2[i]) << "second sample " << i;
}

// The two valves belong to the fixture and are passed to each Read, so a test that reads twice
// starts the second read with the valves the first one left.
class RecordFile : public test::RecordFixture {
protected:
    // The returned path is the file's real name just when the name already holds the extension, as
    // the names used here do; otherwise the writer would add it and the path would point to
    // nothing. Without a name a second call replaces a.reco.
    std::filesystem::path Written(const RecordModel& record, const std::string& name = "a.reco") {
        EXPECT_TRUE(WriteRecordFile(scratch / name, record));
        return scratch / name;
    }
    RecordModel Read(const std::filesystem::path& path) {
        RecordModel record;
        EXPECT_EQ(ReadRecordFile(path, record, current, second).read, DocumentRead::Whole);
        return record;
    }
    TValve current;
    TValve second;
};

// Uses the largest number of samples the table takes, so the count limit is checked along with the
// contents.
TEST_F(RecordFile, FullRecordReadsBackWhole) {
    const RecordModel record = FullRecord(kMaxRecordSamples);
    const auto path = Written(record);
    ExpectSameRecord(Read(path), record);
    // Read and written again, the file is the same to the byte.
    EXPECT_TRUE(WriteRecordFile(scratch / "again.reco", Read(path)));
    EXPECT_EQ(test::ReadBytes(scratch / "again.reco"), test::ReadBytes(path));
    // So are the bytes written in memory, where no file is made.
    CXmlSave memory(CXmlSave::InMemory{});
    // The path given here is not used to make a file; the result is taken from Bytes and has to
    // match what the file on disk holds.
    ASSERT_TRUE(WriteRecordFile(memory, scratch / "in memory", record));
    EXPECT_EQ(memory.Bytes(), test::ReadBytes(path));
    EXPECT_FALSE(std::filesystem::exists(scratch / "in memory.reco"));
    // Samples past midnight keep their own date.
    EXPECT_EQ(Read(path).RecordSet[0].Date, u"7.3.2014");
    // Sample i lies i seconds after 23:59:00, so sample 60 is the first of 8.3.2014 and sample
    // 3499 falls at 0:57:19 that day.
    EXPECT_EQ(Read(path).RecordSet[kMaxRecordSamples - 1].Date, u"8.3.2014");
}

// The shared valve starts out as another one, so the values expected below can only come from the
// read. The maker, file name, presetting and direct Kv stand in the record file, while Name and
// A02 come from the valve's own document. With no second Record element the second valve stays
// empty.
TEST_F(RecordFile, ReadLoadsTheValveItNames) {
    current.Manufacturer = u"Velmora";
    current.Valve = u"Kv direct.xml";
    Read(Written(FullRecord(3)));
    EXPECT_EQ(current.Manufacturer, u"Brennvik");
    EXPECT_EQ(current.Valve, u"BV-S DN15.xml");
    EXPECT_EQ(current.Name, u"BV-S DN15") << "the characteristic was loaded";
    EXPECT_EQ(current.A02, 8);
    EXPECT_EQ(current.Presetting, 3.25);
    EXPECT_EQ(current.DirectKv, 1.5);
    EXPECT_TRUE(second.Manufacturer.empty() && second.Valve.empty());
}

TEST_F(RecordFile, RecordWithASecondSeriesReadsBackWhole) {
    const RecordModel record = RecordWithSecondSeries();
    const auto path = Written(record);
    ExpectSameRecord(Read(path), record);
    EXPECT_EQ(second.Manufacturer, u"Calidor");
    EXPECT_EQ(second.Valve, u"CMV DN15.xml");
    EXPECT_EQ(second.Name, u"CMV DN15");
    EXPECT_TRUE(WriteRecordFile(scratch / "again.reco", Read(path)));
    EXPECT_EQ(test::ReadBytes(scratch / "again.reco"), test::ReadBytes(path));

    // Without a presetting of its own the second series shows none, and writes none.
    RecordModel withoutPresetting = record;
    // The flag, the number and the text have to be changed together: the file gets no presetting
    // element for the second series, so a read gives back false, zero and an empty text.
    withoutPresetting.HasPresetting2 = false;
    withoutPresetting.Valve2.Presetting = 0;
    withoutPresetting.RecordTexts.PresettingText2.clear();
    ExpectSameRecord(Read(Written(withoutPresetting, "b.reco")), withoutPresetting);
}

// Pins the exact bytes of the format. The second series is a second Record element beside the
// first, and it leaves out device, version, place, description, date, options and sensor. The
// valve numbers are written with a point and six decimals, the sample values as the text they
// hold, and special characters as they stand.
TEST_F(RecordFile, WritesTheElementsInTheirOrder) {
    RecordModel record = RecordWithSecondSeries();
    // The tables still hold five and two samples; lowering the counts is enough to keep the rest
    // out of the file.
    record.RecordCount = 1;
    record.RecordCount2 = 1;
    const std::string expected =
        test::Utf16Le(test::kDeclaration + "<Record>\n"
                                           "\t<Device>Tarvio</Device>\n"
                                           "\t<Version>15.0.0</Version>\n"
                                           "\t<Place>Boiler room <B> & \"C\"</Place>\n"
                                           "\t<Description>Night run</Description>\n"
                                           "\t<Date>7.3.2014</Date>\n"
                                           "\t<Count>1</Count>\n"
                                           "\t<Manufacturer>Brennvik</Manufacturer>\n"
                                           "\t<Valve>BV-S DN15.xml</Valve>\n"
                                           "\t<Presetting>3.250000</Presetting>\n"
                                           "\t<IsDirectKv>0</IsDirectKv>\n"
                                           "\t<DirectKv>1.500000</DirectKv>\n"
                                           "\t<Options>7</Options>\n"
                                           "\t<SensorSN>SN 4711</SensorSN>\n"
                                           "\t<Records>\n"
                                           "\t\t<Measure>\n"
                                           "\t\t\t<Date>7.3.2014</Date>\n"
                                           "\t\t\t<Time>23:59:00</Time>\n"
                                           "\t\t\t<Pressure>10000,25</Pressure>\n"
                                           "\t\t\t<Flow>300</Flow>\n"
                                           "\t\t\t<Temperature>20.1</Temperature>\n"
                                           "\t\t</Measure>\n"
                                           "\t</Records>\n"
                                           "</Record>\n"
                                           "<Record>\n"
                                           "\t<Count>1</Count>\n"
                                           "\t<Manufacturer>Calidor</Manufacturer>\n"
                                           "\t<Valve>CMV DN15.xml</Valve>\n"
                                           "\t<Presetting>2.500000</Presetting>\n"
                                           "\t<IsDirectKv>0</IsDirectKv>\n"
                                           "\t<DirectKv>0.000000</DirectKv>\n"
                                           "\t<Records>\n"
                                           "\t\t<Measure>\n"
                                           "\t\t\t<Time>1:00:00</Time>\n"
                                           "\t\t\t<Pressure>2500</Pressure>\n"
                                           "\t\t\t<Flow>120,5</Flow>\n"
                                           "\t\t\t<Temperature>40.5</Temperature>\n"
                                           "\t\t</Measure>\n"
                                           "\t</Records>\n"
                                           "</Record>\n");
    EXPECT_EQ(test::ReadBytes(Written(record)), expected);
}

// The date line is there but empty, since there is no sample to give a date, and Records is still
// opened and closed. The first and the last place where the Record tag is found being equal means
// that it occurs once.
TEST_F(RecordFile, RecordWithoutSamplesHasAnEmptyRecordsElement) {
    RecordModel empty;
    const std::string bytes = test::ReadBytes(Written(empty));
    for (const char* line :
         {"\t<Date></Date>\n", "\t<Count>0</Count>\n", "\t<Records>\n\t</Records>\n</Record>\n"})
        EXPECT_NE(bytes.find(test::Utf16Le(line, false)), std::string::npos) << line;
    EXPECT_EQ(bytes.find(test::Utf16Le("<Record>\n", false)),
              bytes.rfind(test::Utf16Le("<Record>\n", false)))
        << "no second Record element";
}

// The name is kept when .reco or .RECO occurs anywhere in the path, even in a folder name as in
// old.reco.d/a. The mixed case a.Reco does not match and becomes a.Reco.reco.
TEST_F(RecordFile, SavedNameGetsTheExtensionUnlessItHoldsIt) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"a", "a.reco"},
        {"a.reco", "a.reco"},
        {"a.RECO", "a.RECO"},
        {"a.reco.bak", "a.reco.bak"},
        {"old.reco.d/a", "old.reco.d/a"},
        {"a.Reco", "a.Reco.reco"},
        {"a.txt", "a.txt.reco"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordFilePath(c.chosen), std::filesystem::path(c.written)) << c.chosen;
    EXPECT_TRUE(WriteRecordFile(scratch / "plain", FullRecord(1)));
    EXPECT_TRUE(std::filesystem::exists(scratch / "plain.reco"));
    EXPECT_FALSE(std::filesystem::exists(scratch / "plain"));
}

// The stream fails before the 100 samples are written, and the file with two samples must still be
// there byte for byte. A single entry in the folder shows that the failed save left no partial
// file beside it. A missing folder makes the save fail too; it is not created.
TEST_F(RecordFile, FailedSaveKeepsThePreviousFile) {
    const auto path = Written(FullRecord(2));
    const std::string before = test::ReadBytes(path);
    CXmlSave failing(test::FailingAfter(300));
    EXPECT_FALSE(WriteRecordFile(failing, path, FullRecord(100)));
    EXPECT_EQ(test::ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1);
    EXPECT_FALSE(WriteRecordFile(scratch / "missing folder" / "a.reco", FullRecord(2)));
}

TEST_F(RecordFile, TruncatedFileGivesWhatWasReadUpToItsEnd) {
    const std::string whole = test::ReadBytes(Written(FullRecord(40)));
    // A sample starts with the whole line of its opening tag.
    const std::string measure = test::Utf16Le("<Measure>\n", false);
    // The last cut lies 40 bytes, or 20 UTF-16 characters, before the end. That is inside the
    // closing tag of Records, so the 40 samples are complete but the root is still open, and the
    // file counts as incomplete.
    for (const size_t cut : {size_t{400}, whole.size() / 2 + 1, whole.size() - 40}) {
        test::WriteBytes(scratch / "cut.reco", whole.substr(0, cut));
        RecordModel read;
        ASSERT_EQ(
            ReadRecordFile(scratch / "cut.reco", read, current, second, IncompleteFile::Take).read,
            DocumentRead::Incomplete);
        // Works out the expected count from the bytes: a sample counts once its whole opening line
        // lies before the cut, even if its values are missing. The search goes on two bytes
        // further, the size of one UTF-16 unit.
        int32_t started = 0;
        for (size_t at = whole.find(measure); at != whole.npos && at + measure.size() <= cut;
             at = whole.find(measure, at + 2))
            ++started;
        ASSERT_EQ(read.RecordCount, started) << cut;
        // Stops one short of the count because the last sample may have been cut in the middle.
        for (int32_t i = 0; i + 1 < started; ++i)
            ASSERT_TRUE(read.RecordSet[i] == Sample(i)) << cut << ": sample " << i;
        EXPECT_EQ(read.RecordTexts.Place, u"Boiler room <B> & \"C\"") << cut;
    }
}

// The 3600 samples are 100 more than the 3500 the table takes, so times 0 to 3499 are kept. The
// surplus has to be passed over without ending the read, or the second Record element behind it
// would be missed.
TEST_F(RecordFile, MeasuresBeyondTheTablesAreSkippedAndTheSecondRecordIsStillFound) {
    std::vector<std::string> lines = {"<Record>", "\t<Date>1.1.2020</Date>", "\t<Records>"};
    for (int i = 0; i < 3600; ++i) {
        const std::string n = std::to_string(i);
        lines.insert(lines.end(), {"\t\t<Measure>", "\t\t\t<Time>" + n + "</Time>",
                                   "\t\t\t<Pressure>" + n + "</Pressure>", "\t\t</Measure>"});
    }
    lines.insert(lines.end(), {"\t</Records>", "</Record>", "<Record>",
                               "\t<Manufacturer>Calidor</Manufacturer>", "\t<Records>"});
    for (int i = 0; i < 3; ++i)
        lines.insert(lines.end(), {"\t\t<Measure>", "\t\t\t<Time>s" + std::to_string(i) + "</Time>",
                                   "\t\t</Measure>"});
    lines.insert(lines.end(), {"\t</Records>", "</Record>"});
    const RecordModel read = Read(Document(lines));
    ASSERT_EQ(read.RecordCount, kMaxRecordSamples);
    EXPECT_EQ(read.RecordSet[kMaxRecordSamples - 1].Time, u"3499");
    EXPECT_EQ(read.RecordSet[kMaxRecordSamples - 1].Pressure, u"3499");
    // The samples have no date of their own and take the one the record gave before them.
    EXPECT_EQ(read.RecordSet[kMaxRecordSamples - 1].Date, u"1.1.2020");
    // The table is at least one entry longer than the number of samples it may hold, so the entry
    // at index 3500 can be looked at.
    EXPECT_TRUE(read.RecordSet[kMaxRecordSamples] == TZaznamData{}) << "nothing past the table";
    ASSERT_EQ(read.RecordCount2, kMaxRecordSamples2);
    EXPECT_EQ(read.RecordSet2[0].Time, u"s0");
    EXPECT_EQ(read.RecordSet2[1].Time, u"s1");
    EXPECT_EQ(read.RecordTexts.ValveMaker2, u"Calidor");
}

// A read that throws must change nothing. In the first file the error comes after a place, a maker
// and a sample were already read; in the second it stands in the second Record element, after the
// first one was complete. Both therefore fail if values go straight into the caller's objects.
TEST_F(RecordFile, NonIntegerValueLeavesRecordAndValvesAsTheyWere) {
    RecordModel record;
    ASSERT_EQ(ReadRecordFile(Written(RecordWithSecondSeries()), record, current, second).read,
              DocumentRead::Whole);
    const RecordModel before = record;
    const TValve currentBefore = current;
    const TValve secondBefore = second;
    const std::vector<std::vector<std::string>> files = {
        {"<Record>", "\t<Place>new</Place>", "\t<Manufacturer>Velmora</Manufacturer>",
         "\t<Records>", "\t\t<Measure>", "\t\t\t<Time>1</Time>", "\t\t</Measure>", "\t</Records>",
         "\t<Options>x1</Options>", "</Record>"},
        {"<Record>", "\t<Options>3</Options>", "</Record>", "<Record>",
         "\t<Manufacturer>Velmora</Manufacturer>", "\t<IsDirectKv>yes</IsDirectKv>", "</Record>"},
    };
    for (const test::Source source : test::kSources) {
        SCOPED_TRACE(test::SourceName(source));
        // The inner lambda takes the document as auto, so it accepts whatever the source in use
        // hands over.
        const auto read = [&](const std::filesystem::path& path) {
            return test::ReadFrom(source, path, [&](const auto& document) {
                return ReadRecordFile(document, record, current, second);
            });
        };
        for (const auto& lines : files) {
            EXPECT_THROW(read(Document(lines)), Error);
            ExpectSameRecord(record, before);
            EXPECT_EQ(current.Manufacturer, currentBefore.Manufacturer);
            EXPECT_EQ(current.Valve, currentBefore.Valve);
            EXPECT_EQ(current.Presetting, currentBefore.Presetting);
            EXPECT_EQ(second.Manufacturer, secondBefore.Manufacturer);
        }
        try {
            read(Document(files[0]));
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"'x1' is not a valid integer value");
            EXPECT_EQ(error.Place(),
                      (DocumentPlace{FromPath(scratch / "in.reco"), u"Options", 10}));
        }
    }
}

// A file without a declaration, a missing file and a folder in place of a file are reported
// through the result, not by an exception.
TEST_F(RecordFile, UnreadableFileChangesNothing) {
    RecordModel record = FullRecord(3);
    const RecordModel before = record;
    test::WriteBytes(scratch / "plain.reco", test::Utf16Le("no declaration\n<Record>\n"));
    EXPECT_EQ(ReadRecordFile(scratch / "plain.reco", record, current, second).read,
              DocumentRead::NotRead);
    EXPECT_EQ(ReadRecordFile(scratch / "missing.reco", record, current, second).read,
              DocumentRead::NotRead);
    EXPECT_EQ(ReadRecordFile(scratch.Path(), record, current, second).read, DocumentRead::NotRead);
    ExpectSameRecord(record, before);
}

// The record keeps its own copy of the valve's values from the read, and the writer uses that
// copy. Otherwise a save after the shared valve was changed would put Velmora into a record
// measured at a Brennvik valve.
TEST_F(RecordFile, SavedRecordNamesItsOwnValveWhateverTheSharedValveBecame) {
    RecordModel record;
    ASSERT_EQ(ReadRecordFile(Written(FullRecord(2)), record, current, second).read,
              DocumentRead::Whole);
    // The branch page loads another valve into the shared one.
    current.Manufacturer = u"Velmora";
    current.Valve = u"Regulo DN15.xml";
    current.Presetting = 1;
    current.IsDirectKv = true;
    ASSERT_TRUE(WriteRecordFile(scratch / "saved.reco", record));
    TValve other;
    RecordModel again;
    ASSERT_EQ(ReadRecordFile(scratch / "saved.reco", again, other, second).read,
              DocumentRead::Whole);
    EXPECT_TRUE(again.Valve ==
                (RecordValveValues{u"Brennvik", u"BV-S DN15.xml", 3.25, false, 1.5}));
}

// What the file does not name is kept from before: the options stay 5, and the valve already in
// current is taken over into the record. The name shown is the file name without .xml, and the
// presetting text comes from the value after loading, 8 and not 12.
TEST_F(RecordFile, MissingElementsKeepOptionsAndTheSharedValve) {
    current.Manufacturer = u"Brennvik";
    current.Valve = u"BV-S DN20.xml";
    current.Presetting = 12; // beyond the valve's 8 turns: loading clamps it
    RecordModel record;
    record.Options = 5;
    ASSERT_EQ(ReadRecordFile(Document({"<Record>", "\t<Place>p</Place>", "</Record>"}), record,
                             current, second)
                  .read,
              DocumentRead::Whole);
    EXPECT_EQ(record.Options, 5);
    EXPECT_TRUE(record.Valve == (RecordValveValues{u"Brennvik", u"BV-S DN20.xml", 8, false, 0}));
    EXPECT_EQ(record.RecordTexts.ValveName, u"BV-S DN20");
    EXPECT_EQ(record.RecordTexts.PresettingText, u"8");
    EXPECT_EQ(record.RecordCount, 0);
}

// A sample starts with the record date known at that moment, and a Date inside the sample replaces
// it, also when it follows the time. The record date at the end reaches sample 4 but not sample 1,
// which stays empty. The time in Group belongs to no sample and is dropped, and the second Records
// element goes on filling the same table.
TEST_F(RecordFile, SampleDatesAndLeavesOutsideSamples) {
    const RecordModel read = Read(Document({
        "<Record>",
        "\t<Records>",
        "\t\t<Group>",
        "\t\t\t<Time>before any sample</Time>",
        "\t\t</Group>",
        "\t\t<Measure>",
        "\t\t\t<Time>1</Time>",
        "\t\t</Measure>",
        "\t\t<Measure>",
        "\t\t\t<Date>own</Date>",
        "\t\t\t<Time>2</Time>",
        "\t\t</Measure>",
        "\t\t<Measure>",
        "\t\t\t<Time>3</Time>",
        "\t\t\t<Date>later</Date>",
        "\t\t</Measure>",
        "\t</Records>",
        "\t<Date>record date</Date>",
        "\t<Records>",
        "\t\t<Measure>",
        "\t\t\t<Time>4</Time>",
        "\t\t</Measure>",
        "\t</Records>",
        "</Record>",
    }));
    ASSERT_EQ(read.RecordCount, 4);
    const char16_t* dates[] = {u"", u"own", u"later", u"record date"};
    const char16_t* times[] = {u"1", u"2", u"3", u"4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read.RecordSet[i].Date, dates[i]) << i;
        EXPECT_EQ(read.RecordSet[i].Time, times[i]) << i;
    }
}

// The second file has one sample and no second Record element, so the longer first series, the
// second series, the texts and the second valve all have to be cleared. The first valve differs:
// its maker is taken again from current.
TEST_F(RecordFile, SecondFileLeavesNothingOfTheFirst) {
    RecordModel record;
    ASSERT_EQ(ReadRecordFile(Written(RecordWithSecondSeries()), record, current, second).read,
              DocumentRead::Whole);
    ASSERT_EQ(ReadRecordFile(Document({"<Record>", "\t<Date>2.2.2022</Date>", "\t<Records>",
                                       "\t\t<Measure>", "\t\t\t<Time>9:00:00</Time>",
                                       "\t\t</Measure>", "\t</Records>", "</Record>"}),
                             record, current, second)
                  .read,
              DocumentRead::Whole);
    EXPECT_EQ(record.RecordCount, 1);
    EXPECT_EQ(record.RecordCount2, 0);
    EXPECT_TRUE(record.RecordSet[0] == (TZaznamData{u"2.2.2022", u"9:00:00", u"", u"", u""}));
    EXPECT_TRUE(record.RecordSet[1] == TZaznamData{});
    EXPECT_TRUE(record.RecordSet2[0] == TZaznamData{});
    EXPECT_TRUE(record.RecordTexts.Place.empty());
    EXPECT_TRUE(record.RecordTexts.SensorSN.empty());
    EXPECT_TRUE(record.RecordTexts.ValveMaker2.empty());
    EXPECT_TRUE(second.Manufacturer.empty());
    // The first valve was not named again: it stays.
    EXPECT_EQ(record.RecordTexts.ValveMaker, u"Brennvik");
}

TEST_F(RecordFile, AReadEmptiesEveryEntryOfTheTablesPastWhatItHolds) {
    // As a decoded record may leave them: entries filled past its count, the last one too.
    RecordModel record;
    // Fills both tables to their end, past the counts, so a read that clears just the counted
    // entries would leave some of this behind.
    for (TZaznamData& sample : record.RecordSet)
        sample = Sample(1);
    for (TZaznamData& sample : record.RecordSet2)
        sample = Sample(2);
    record.RecordCount = 1;
    const std::vector<std::string> lines = {
        "<Record>",       "\t<Records>",   "\t\t<Measure>",  "\t\t\t<Time>9:00:00</Time>",
        "\t\t</Measure>", "\t\t<Measure>", "\t\t</Measure>", "\t</Records>",
        "</Record>"};
    ASSERT_EQ(ReadRecordFile(Document(lines), record, current, second).read, DocumentRead::Whole);
    RecordModel fresh;
    ASSERT_EQ(ReadRecordFile(Document(lines), fresh, current, second).read, DocumentRead::Whole);
    // The second Measure is empty but still counts as a sample. With no date in the document its
    // entry stays blank, which is why the check below starts at index 1.
    ASSERT_EQ(record.RecordCount, 2);
    EXPECT_EQ(record.RecordSet[0].Time, u"9:00:00");
    for (size_t i = 1; i < record.RecordSet.size(); ++i)
        ASSERT_TRUE(IsEmpty(record.RecordSet[i])) << "sample " << i;
    for (const TZaznamData& sample : record.RecordSet2)
        EXPECT_TRUE(IsEmpty(sample));
    // Reading over a filled record and reading into a new one have to give the same result.
    EXPECT_TRUE(record == fresh);
}

// The text needs a named valve that has presettings and no direct Kv; if one of these is missing
// it is empty although the file gives 2.5.
TEST_F(RecordFile, PresettingTextOnlyForANamedValveWithPresettings) {
    const struct {
        const char* maker;
        const char* file;
        const char* directKv;
        char separator;
        const char16_t* text;
    } cases[] = {
        {"Brennvik", "BV-S DN15.xml", "0", '.', u"2.5"},
        {"Brennvik", "BV-S DN15.xml", "0", ',', u"2,5"},
        {"Brennvik", "BV-S DN15.xml", "1", '.', u""},
        {"Velmora", "Kv direct.xml", "0", '.', u""},
        {"Brennvik", "", "0", '.', u""},
    };
    for (const auto& c : cases) {
        // The file holds 2.5 with a point in each case; the locale changes just the text made from
        // it, which becomes 2,5 with a comma.
        SetCurrentLocale(UserLocale{static_cast<char16_t>(c.separator)});
        TValve valve;
        RecordModel record;
        ASSERT_EQ(
            ReadRecordFile(
                Document({"<Record>", std::string("\t<Manufacturer>") + c.maker + "</Manufacturer>",
                          std::string("\t<Valve>") + c.file + "</Valve>",
                          "\t<Presetting>2.5</Presetting>",
                          std::string("\t<IsDirectKv>") + c.directKv + "</IsDirectKv>",
                          "</Record>"}),
                record, valve, second)
                .read,
            DocumentRead::Whole);
        EXPECT_EQ(record.RecordTexts.PresettingText, c.text) << c.file << " " << c.directKv;
    }
}

// A file read over a record that holds three samples.
struct RecordReadCase {
    const char* name;
    std::vector<std::string> lines;
    // The result expected both when an incomplete file is refused and when it is taken; the two
    // differ in what they change, not in what they report.
    DocumentRead read;
    // What the record holds after the file was read or taken.
    std::function<void(const RecordModel&)> expect = [](const RecordModel&) {};
};

// GoogleTest finds this function through the argument's namespace and then shows a case by its
// name instead of as raw bytes.
void PrintTo(const RecordReadCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds GetParam to the existing fixture, so the cases share its scratch folder,
// valves and helpers.
class RecordFileRead : public RecordFile, public testing::WithParamInterface<RecordReadCase> {};

// Refused, a file that is not read whole changes nothing; taken, it gives what it holds.
TEST_P(RecordFileRead, ChangesOnlyWhatTheFileHolds) {
    const auto path = Document(GetParam().lines);
    for (const test::Source source : test::kSources) {
        SCOPED_TRACE(test::SourceName(source));
        // Record and valves are set up anew for each source, because taking a file changes them.
        RecordModel record = FullRecord(3);
        current = TValve{};
        current.Manufacturer = u"Brennvik";
        current.Valve = u"BV-S DN20.xml";
        second = TValve{};
        const auto read = [&](IncompleteFile incomplete) {
            return test::ReadFrom(source, path, [&](const auto& document) {
                return ReadRecordFile(document, record, current, second, incomplete).read;
            });
        };
        // Refusing comes first because it has to leave an incomplete or unread file without
        // effect, so the later read that takes the file starts from the same three samples. For a
        // whole file this first read already changes the record, and the second read repeats it.
        ASSERT_EQ(read(IncompleteFile::Refuse), GetParam().read);
        if (GetParam().read != DocumentRead::Whole) {
            ExpectSameRecord(record, FullRecord(3));
            EXPECT_EQ(current.Valve, u"BV-S DN20.xml");
        }
        ASSERT_EQ(read(IncompleteFile::Take), GetParam().read);
        if (GetParam().read == DocumentRead::NotRead)
            ExpectSameRecord(record, FullRecord(3));
        else
            GetParam().expect(record);
    }
}

const std::vector<std::string> kSample = {"\t<Records>", "\t\t<Measure>", "\t\t\t<Time>1</Time>",
                                          "\t\t</Measure>", "\t</Records>"};

// Takes the first list by value so it can be extended and returned. Nested calls join an opening,
// kSample and a closing part into one document.
std::vector<std::string> Lines(std::vector<std::string> lines,
                               const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The lambda at the end turns the case names into test names, so they have to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordFileRead,
    testing::Values(
        // A TAB, CR or LF of a text is a blank, and every later element is read.
        RecordReadCase{"TabInThePlace",
                       Lines({"<Record>", "\t<Place>Boiler\troom</Place>",
                              "\t<Description>night</Description>"},
                             Lines(kSample, {"</Record>"})),
                       DocumentRead::Whole,
                       [](const RecordModel& r) {
                           EXPECT_EQ(r.RecordTexts.Place, u"Boiler room");
                           EXPECT_EQ(r.RecordTexts.Description, u"night");
                           EXPECT_EQ(r.RecordCount, 1);
                           EXPECT_EQ(r.RecordSet[0].Time, u"1");
                       }},
        RecordReadCase{"CrLfInTheDescription",
                       {"<Record>", "\t<Description>line 1\r\nline 2</Description>",
                        "\t<SensorSN>7</SensorSN>", "</Record>"},
                       DocumentRead::Whole,
                       [](const RecordModel& r) {
                           // CR and LF become one blank each, which is why two blanks stand
                           // between the lines.
                           EXPECT_EQ(r.RecordTexts.Description, u"line 1  line 2");
                           EXPECT_EQ(r.RecordTexts.SensorSN, u"7");
                       }},
        // A file of another kind, or one whose root never opens, is not read.
        RecordReadCase{"ProjectRoot", Lines({"<Project>", "\t<Place>p</Place>"}, {"</Project>"}),
                       DocumentRead::NotRead},
        RecordReadCase{"QuickRecordsRoot",
                       {"<QuickRecords>", "\t<QuickRecord>", "\t\t<Place>p</Place>",
                        "\t</QuickRecord>", "</QuickRecords>"},
                       DocumentRead::NotRead},
        RecordReadCase{"RootNamedInOtherCase",
                       {"<record>", "\t<Place>p</Place>", "</record>"},
                       DocumentRead::NotRead},
        RecordReadCase{"BlankLineBeforeTheRoot",
                       {"", "<Record>", "\t<Place>p</Place>", "</Record>"},
                       DocumentRead::NotRead},
        RecordReadCase{"BlanksBeforeTheRoot",
                       {"  \t<Record>", "\t<Place>p</Place>", "</Record>"},
                       DocumentRead::NotRead},
        // A file that ends before its root's closing tag is incomplete; the value it cuts off
        // is not taken.
        RecordReadCase{"CutInASample",
                       {"<Record>", "\t<Place>p</Place>", "\t<Records>", "\t\t<Measure>",
                        "\t\t\t<Time>1</Time>", "\t\t</Measure>", "\t\t<Measure>",
                        "\t\t\t<Time>2</Time>", "\t\t\t<Pressure>12"},
                       DocumentRead::Incomplete,
                       [](const RecordModel& r) {
                           EXPECT_EQ(r.RecordTexts.Place, u"p");
                           // The second sample counts from its opening tag on and keeps its
                           // finished time. Its pressure of 12 has no closing tag and may be part
                           // of a longer number, so it stays empty.
                           ASSERT_EQ(r.RecordCount, 2);
                           EXPECT_EQ(r.RecordSet[1].Time, u"2");
                           EXPECT_EQ(r.RecordSet[1].Pressure, u"");
                       }},
        RecordReadCase{
            "CutInTheSecondRecord",
            Lines({"<Record>", "\t<Place>p</Place>"},
                  Lines(kSample, {"</Record>", "<Record>", "\t<Manufacturer>Calidor</Manufacturer>",
                                  "\t<Records>", "\t\t<Measure>"})),
            DocumentRead::Incomplete,
            [](const RecordModel& r) {
                EXPECT_EQ(r.RecordCount, 1);
                // The second series has one sample although the file ends right after the opening
                // tag, before any value.
                EXPECT_EQ(r.RecordCount2, 1);
                EXPECT_EQ(r.RecordTexts.ValveMaker2, u"Calidor");
            }}),
    [](const auto& test) { return std::string(test.param.name); });

// A record that names a valve document holding an error opens with a valve that cannot be
// loaded, and gives the document's error once.
TEST_F(RecordFile, ABrokenValveDocumentReadsAsAValveThatCannotBeLoaded) {
    const std::string broken = test::kDeclaration + "<Valve>\n\t<Type>six</Type>\n</Valve>\n";
    // Both makers get the same broken document, so both valves of the record fail to load and it
    // shows which failure is reported.
    for (const char* maker : {"Brennvik", "Calidor"}) {
        std::filesystem::create_directories(scratch / "program" / "Valves" / maker);
        test::WriteBytes(scratch / "program" / "Valves" / maker / "Bad.xml", test::Utf16Le(broken));
    }
    const test::ScopedProgramFolder folder(scratch / "program" / "");
    current.Valve = u"BV-S DN15.xml";
    LoadCharacteristic(current); // the valve loaded before, which the broken one must not keep
    RecordModel record;
    const auto path = Document(
        Lines({"<Record>", "\t<Manufacturer>Brennvik</Manufacturer>", "\t<Valve>Bad.xml</Valve>",
               "\t<Presetting>2</Presetting>"},
              Lines(kSample, {"</Record>", "<Record>", "\t<Manufacturer>Calidor</Manufacturer>",
                              "\t<Valve>Bad.xml</Valve>", "</Record>"})));
    const RecordRead read = ReadRecordFile(path, record, current, second);
    // The record file itself is complete, so the read counts as whole; the trouble with the valve
    // is reported beside the result in valveFailure and not thrown.
    ASSERT_EQ(read.read, DocumentRead::Whole);
    ASSERT_TRUE(read.valveFailure);
    EXPECT_EQ(read.valveFailure->Message(), u"'six' is not a valid integer value");
    EXPECT_EQ(read.valveFailure->Place(),
              (DocumentPlace{FromPath(scratch / "program" / "Valves" / "Brennvik" / "Bad.xml"),
                             u"Type", 3}));
    // The sample and the valve names come from the record file and are there without the valve's
    // document.
    EXPECT_EQ(record.RecordCount, 1);
    EXPECT_EQ(record.RecordTexts.ValveMaker, u"Brennvik");
    EXPECT_EQ(record.RecordTexts.ValveName, u"Bad");
    EXPECT_EQ(record.RecordTexts.ValveName2, u"Bad");
    // A copy put through ResetAsNotLoaded supplies the expected values, so the test follows that
    // function if its values change.
    TValve reset = current;
    ResetAsNotLoaded(reset);
    EXPECT_EQ(current.Type, reset.Type);
    EXPECT_EQ(current.K, reset.K);
    EXPECT_EQ(current.Desc, u"Brennvik - Bad");
    // The presetting is still the 2 given by the record.
    EXPECT_EQ(current.Presetting, 2);
    EXPECT_EQ(second.Desc, u"Calidor - Bad");
}

} // namespace
} // namespace tarvio
