// Open of a record file that is cut short, of another kind, or names a broken valve document.
#include "core/project/project_file.h"
#include "records_window_fixture.h"
#include "support/quick_record_writer.h"

#include <QLineEdit>

namespace tarvio::gui::test {
namespace {

using tarvio::test::ReadBytes;
using tarvio::test::Utf16Le;

TEST_F(RecordsWindowTest, AnIncompleteFileIsShownOnlyOnYes) {
    // Five samples are loaded first, so that a refusal can be told from an empty window.
    OpenFromMain(RecordFile("first.reco", 5));
    const std::string whole = ReadBytes(RecordFile("whole.reco", 40));
    // Cut inside the eleventh sample.
    size_t at = 0;
    // Each search starts one UTF-16 unit, two bytes, past the last match, so the eleventh pass
    // stops at the eleventh sample.
    for (int i = 0; i < 11; ++i)
        at = whole.find(Utf16Le("<Measure>", false), at + 2);
    // The tag takes 9 characters or 18 bytes, so 40 bytes keep it and 11 characters more.
    tarvio::test::WriteBytes(scratch / "cut.reco", whole.substr(0, at + 40));
    const Text question = u"The file ends before its end: " + FromPath(scratch / "cut.reco") +
                          u". Open what it holds?";

    dialogs.calls.clear();
    // The answer is queued before the file is opened, because the question comes up during the
    // call.
    dialogs.answers.push_back(false);
    OpenFromMain(scratch / "cut.reco");
    EXPECT_EQ(Shown(), std::vector<Text>{question});
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).at(0).defaultAnswer, Dialogs::Answer::No);
    // After a No the window still opens, with the record it had.
    EXPECT_EQ(dialogs.calls.back().kind, Kind::Modal);
    EXPECT_EQ(Records().Record().RecordCount, 5);
    EXPECT_EQ(Grid().rowCount(), 5);

    dialogs.calls.clear();
    dialogs.answers.push_back(true);
    OpenFromMain(scratch / "cut.reco");
    EXPECT_EQ(Shown(), std::vector<Text>{question});
    // The sample that was cut counts as well: ten whole ones and the eleventh.
    EXPECT_EQ(Records().Record().RecordCount, 11);
    EXPECT_EQ(Grid().rowCount(), 11);
    // Rows count from zero, so row 9 is the tenth sample, the last whole one.
    EXPECT_EQ(Cell(9, 1), "10:00:09");
    // Save as asks where to write, offering no name.
    dialogs.calls.clear();
    Trigger("actSavaAsRecord1");
    ASSERT_EQ(dialogs.CallsOf(Kind::Save).size(), 1u);
    // With no name offered, the cut file is not proposed as the one to overwrite.
    EXPECT_EQ(dialogs.CallsOf(Kind::Save)[0].start, u"");
}

TEST_F(RecordsWindowTest, AFileOfAnotherKindCannotBeOpenedAndTheWindowKeepsItsRecord) {
    OpenFromMain(RecordFile("first.reco", 5));
    TProject project;
    project.Branch_Count = 1;
    ASSERT_TRUE(WriteProject(scratch / "school.proj", project));
    ASSERT_TRUE(
        tarvio::test::WriteQuickRecords(scratch / "day.qrec", tarvio::test::QuickReadings(3)));
    // Both files are well formed but of other kinds, so the refusal is not about damage.
    for (const char* name : {"school.proj", "day.qrec"}) {
        dialogs.calls.clear();
        OpenFromMain(scratch / name);
        EXPECT_EQ(Shown(),
                  std::vector<Text>{u"Error - cannot open file\n" + FromPath(scratch / name)});
        EXPECT_EQ(Records().Record().RecordCount, 5) << name;
        EXPECT_EQ(Grid().rowCount(), 5) << name;
    }
}

TEST_F(RecordsWindowTest, ABrokenValveDocumentShowsTheRecordAndItsErrorOnce) {
    // The whole program folder is copied, because the test overwrites a valve document and the
    // built folder is shared with other tests.
    const auto folder = scratch / "program";
    std::filesystem::copy(tarvio::test::BuiltProgramFolder(), folder,
                          std::filesystem::copy_options::recursive);
    const auto broken = folder / "Valves" / "Brennvik" / "BV-S DN15.xml";
    // The type is a word where a number is expected. It stands on the fourth line, which the
    // message names.
    tarvio::test::WriteBytes(broken, Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" "
                                             "standalone = \"yes\"?>\n<Valve>\n\t<Name>Half</Name>"
                                             "\n\t<Type>six</Type>\n</Valve>\n"));
    const tarvio::test::ScopedProgramFolder own(folder / "");
    const auto path = RecordFile("valve.reco", 3);
    dialogs.calls.clear();
    OpenFromMain(path);
    // A list of exactly one message also proves that the error is not repeated.
    EXPECT_EQ(Shown(), std::vector<Text>{u"'six' is not a valid integer value\n" +
                                         FromPath(broken) + u"\nLine 4: <Type>"});
    EXPECT_EQ(dialogs.calls.back().kind, Kind::Modal);
    EXPECT_EQ(Records().Record().RecordCount, 3);
    EXPECT_EQ(Grid().rowCount(), 3);
    // The name comes from the file name in the record, not from the "Half" inside the document.
    EXPECT_EQ(Records().findChild<QLineEdit*>("diaValve2")->text().toStdString(), "BV-S DN15");
    // The shared valve is one that cannot be loaded, not the valve loaded before.
    EXPECT_EQ(CurrentValve.Desc, u"Brennvik - BV-S DN15");
    EXPECT_EQ(CurrentValve.Name, u"BV-S DN15");
}

} // namespace
} // namespace tarvio::gui::test
