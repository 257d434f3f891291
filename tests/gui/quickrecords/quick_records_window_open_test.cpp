// Open of a quick record file that is cut short or of another kind.
#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "quick_records_window_fixture.h"

namespace tarvio::gui::test {
namespace {

using tarvio::test::ReadBytes;
using tarvio::test::Utf16Le;

TEST_F(QuickRecordsWindowTest, AnIncompleteFileIsShownOnlyOnYes) {
    OpenFromMain(QuickRecordFile("first.qrec", 2));
    // Ten complete records to cut from. The two records of first.qrec stay loaded meanwhile, so a
    // count of 2 or 4 later tells which file the window holds.
    const std::string whole = ReadBytes(QuickRecordFile("whole.qrec", 10));
    // Cut inside the fourth record's flow, a full disk at the instrument.
    size_t at = 0;
    // Every search starts one UTF-16 character after the last hit, so four passes stop at the
    // fourth tag.
    for (int i = 0; i < 4; ++i)
        at = whole.find(Utf16Le("<Flow>", false), at + 2);
    // The tag is 6 characters, 12 bytes in UTF-16. Keeping 14 bytes leaves one character of the
    // value, so the cut falls inside a number that has already begun.
    tarvio::test::WriteBytes(scratch / "cut.qrec", whole.substr(0, at + 14));
    const Text question = u"The file ends before its end: " + FromPath(scratch / "cut.qrec") +
                          u". Open what it holds?";

    dialogs.calls.clear();
    dialogs.answers.push_back(false);
    OpenFromMain(scratch / "cut.qrec");
    EXPECT_EQ(Shown(), std::vector<Text>{question});
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).at(0).defaultAnswer, Dialogs::Answer::No);
    EXPECT_EQ(dialogs.calls.back().kind, Kind::Modal);
    // After No the window is still shown, with the records it had before.
    EXPECT_EQ(Window().Records().QuickRecordCount, 2);
    EXPECT_EQ(Grid().model()->rowCount(), 2);

    dialogs.calls.clear();
    dialogs.answers.push_back(true);
    OpenFromMain(scratch / "cut.qrec");
    EXPECT_EQ(Shown(), std::vector<Text>{question});
    EXPECT_EQ(Status(), "Done");
    ASSERT_EQ(Grid().model()->rowCount(), 4);
    // The flow the end cut off is not shown as a reading.
    EXPECT_EQ(Cell(2, 3), "402");
    // One character of this flow is in the file, but a value without its closing tag counts as 0.
    // The record keeps its row and its bar.
    EXPECT_EQ(Cell(3, 3), "0");
    EXPECT_EQ(Bars(ChartOf(TformQuickRecords::kFlow)).size(), 4u);
}

TEST_F(QuickRecordsWindowTest, AFileOfAnotherKindCannotBeOpenedAndTheWindowKeepsItsRecords) {
    OpenFromMain(QuickRecordFile("first.qrec", 2));
    TProject project;
    project.Branch_Count = 1;
    ASSERT_TRUE(WriteProject(scratch / "school.proj", project));
    ASSERT_TRUE(WriteRecordFile(scratch / "day.reco", RecordModel{}));
    for (const char* name : {"school.proj", "day.reco"}) {
        dialogs.calls.clear();
        OpenFromMain(scratch / name);
        // Both files are well formed, so there is only the error and no question about opening a
        // part.
        EXPECT_EQ(Shown(),
                  std::vector<Text>{u"Error - cannot open file\n" + FromPath(scratch / name)});
        EXPECT_EQ(Window().Records().QuickRecordCount, 2) << name;
        EXPECT_EQ(Grid().model()->rowCount(), 2) << name;
    }
}

} // namespace
} // namespace tarvio::gui::test
