// Open of a project file that is cut short or of another kind.
#include "core/records/record_file.h"
#include "main_window_fixture.h"
#include "support/quick_record_writer.h"

namespace tarvio::gui::test {
namespace {

using tarvio::test::ReadBytes;
using tarvio::test::Utf16Le;

// Cuts a project that the normal writer produced, so everything before the cut is genuine content,
// and keeps the expected question in one place for both ways of opening.
class ProjectOpenTest : public MainWindowTest {
protected:
    // A project of three branches cut inside the third, as a copy that stopped half-way.
    std::filesystem::path CutProject() {
        const std::string whole =
            ReadBytes(ProjectFile("whole.proj", {u"Riser A", u"Riser B", u"Riser C"}));
        // rfind searches from the end and so lands on the last branch tag. The tag's 8 characters
        // take 16 bytes in UTF-16, so adding 40 keeps the tag and 24 bytes, or 12 code units, of
        // what follows.
        const std::string cut = whole.substr(0, whole.rfind(Utf16Le("<Branch>", false)) + 40);
        tarvio::test::WriteBytes(scratch / "cut.proj", cut);
        return scratch / "cut.proj";
    }
    std::string Question(const std::filesystem::path& path) {
        return "The file ends before its end: " + path.string() + ". Open what it holds?";
    }
};

// Opens the same cut file twice, first answering No and then Yes. A project is already open
// beforehand, so a refusal has something to leave untouched.
TEST_F(ProjectOpenTest, AnIncompleteFileOpensOnlyOnYesAsANewModifiedProject) {
    Start();
    const auto first = ProjectFile("first.proj", {u"Riser A"});
    OpenThroughDialog(first);
    const auto cut = CutProject();
    // Read before the first opening, to prove at the end that neither the openings nor Save as
    // altered the cut file.
    const std::string bytes = ReadBytes(cut);

    dialogs.calls.clear();
    dialogs.answers.push_back(false);
    OpenThroughDialog(cut);
    auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(ToUtf8(questions[0].text), Question(cut));
    EXPECT_EQ(ToUtf8(questions[0].caption), "Open");
    EXPECT_EQ(questions[0].defaultAnswer, Dialogs::Answer::No);
    EXPECT_TRUE(Messages().empty());
    // After No the earlier project is still the open one, with its path, its single branch and no
    // modified mark.
    EXPECT_EQ(Title(), "Tarvio User Software - " + first.string());
    EXPECT_EQ(window->Project().Branch_Count, 1);
    EXPECT_FALSE(window->Project().Modified);

    dialogs.calls.clear();
    dialogs.answers.push_back(true);
    OpenThroughDialog(cut);
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Status(), "Project opened");
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    // The third branch counts although its content was cut. Slots start at 1, so Branches[2] is
    // the last branch that lies wholly before the cut.
    EXPECT_EQ(window->Project().Branch_Count, 3);
    EXPECT_EQ(window->Project().Branches[2].Name, u"Riser B");
    EXPECT_TRUE(window->Project().Modified);
    EXPECT_TRUE(window->Project().FilePath.empty());
    // Only Save as writes it, asking where, starting in the cut file's folder.
    EXPECT_FALSE(Enabled("actSave"));
    // Must have no effect. The calls were cleared before this opening, so a save dialog raised
    // here would make the count below 2 instead of 1.
    Trigger("actSave");
    dialogs.fileNames.push_back(FromPath(scratch / "mended.proj"));
    Trigger("actSaveAs");
    const auto saves = dialogs.CallsOf(Kind::Save);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].start, FromPath(scratch.Path()));
    EXPECT_EQ(ReadBytes(cut), bytes);
    TProject mended;
    // The cut file gives a question when opened, but the file saved from it must read back as
    // complete.
    ASSERT_EQ(ReadProject(scratch / "mended.proj", mended), DocumentRead::Whole);
    EXPECT_EQ(mended.Branch_Count, 3);
    EXPECT_EQ(Title(), "Tarvio User Software - " + (scratch / "mended.proj").string());
}

// The command line route must ask the same question and end in the same new, modified project as
// the dialog route.
TEST_F(ProjectOpenTest, AnIncompleteFileGivenAtStartAsksAsOpenDoes) {
    Start();
    const auto cut = CutProject();
    dialogs.answers.push_back(true);
    EXPECT_TRUE(window->OpenFileFromCommandLine(cut));
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(ToUtf8(questions[0].text), Question(cut));
    EXPECT_EQ(window->Project().Branch_Count, 3);
    EXPECT_TRUE(window->Project().IsNew);
    EXPECT_TRUE(window->Project().Modified);
}

TEST_F(ProjectOpenTest, AFileOfAnotherKindCannotBeOpenedAndChangesNothing) {
    Start();
    const auto first = ProjectFile("first.proj", {u"Riser A"});
    OpenThroughDialog(first);
    // Both files come from the program's own writers, so they are refused for their kind and not
    // for being damaged.
    RecordModel record;
    record.RecordTexts.Place = u"Boiler room";
    ASSERT_TRUE(WriteRecordFile(scratch / "day.reco", record));
    ASSERT_TRUE(
        tarvio::test::WriteQuickRecords(scratch / "day.qrec", tarvio::test::QuickReadings(3)));
    // The second round relies on the first one's Save having cleared the modified mark, because it
    // expects an unmodified project after its own failed opening.
    for (const char* name : {"day.reco", "day.qrec"}) {
        const std::string bytes = ReadBytes(scratch / name);
        dialogs.calls.clear();
        OpenThroughDialog(scratch / name);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Error - cannot open file\n" +
                                                       (scratch / name).string() + " | Error"});
        // A file of another kind gets a plain error, without the offer to open what it holds.
        EXPECT_TRUE(dialogs.CallsOf(Kind::Question).empty()) << name;
        EXPECT_EQ(Title(), "Tarvio User Software - " + first.string()) << name;
        EXPECT_EQ(window->Project().Name, u"School") << name;
        EXPECT_EQ(window->Project().FilePath, FromPath(first)) << name;
        EXPECT_FALSE(window->Project().Modified) << name;
        // Save writes the project's own file, never the other kind's.
        window->Project().Modified = true;
        // The flag was set directly on the project, so the title and the commands are refreshed by
        // hand before Save is triggered.
        window->UpdateTitleAndCommands();
        Trigger("actSave");
        EXPECT_FALSE(window->Project().Modified) << name;
        EXPECT_EQ(ReadBytes(scratch / name), bytes) << name;
    }
}

} // namespace
} // namespace tarvio::gui::test
