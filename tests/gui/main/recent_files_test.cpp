/*
 * Checks the list of recent files in the main window across projects, records and quick records.
 * The helpers write small files into the scratch folder, the tests open them through the main
 * window's commands, and Listed reads the menu back. The newest file comes first, a file opened
 * again moves up instead of appearing twice, and the list lasts into the next run.
 */
#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "gui/main/main_window.h"
#include "support/program_windows_fixture.h"
#include "support/quick_record_writer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace tarvio::gui::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// The program's windows, for the files that each of them opens and saves.
class RecentFilesTest : public tarvio::test::ProgramWindowsTest {
protected:
    QWidget& Tested() override { return *windows->mainF; }
    // Looked up on each call, so it follows when a test replaces the windows.
    TMainF& Main() { return *windows->mainF; }
    std::filesystem::path Project(const char* name) {
        TProject project;
        // The file name doubles as the project name, which lets a test tell which project is open.
        project.Name = FromUtf8(name);
        const auto path = scratch / name;
        // EXPECT instead of ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(WriteProject(path, project));
        return path;
    }
    std::filesystem::path Record(const char* name) {
        RecordModel record;
        record.RecordCount = 1;
        record.RecordSet[0] = {u"7.3.2014", u"10:00:00", u"1000", u"300", u"20"};
        const auto path = scratch / name;
        EXPECT_TRUE(WriteRecordFile(path, record));
        return path;
    }
    std::filesystem::path QuickRecords(const char* name) {
        TQRecords record;
        record.Description = u"Riser A";
        const auto path = scratch / name;
        EXPECT_TRUE(tarvio::test::WriteQuickRecords(path, {record}));
        return path;
    }
    // The items of File > Recent files as shown.
    std::vector<std::string> Listed() {
        std::vector<std::string> items;
        // Hidden items are skipped, so an empty result means that none is shown, not that the menu
        // has no actions.
        for (QAction* item : Main().findChild<QMenu*>("menuitemRecentFiles")->actions())
            if (item->isVisible())
                items.push_back(item->text().toStdString());
        return items;
    }
    // Triggers entry n, counted from 1 as in the menu, without opening the menu.
    void Choose(int n) {
        const std::string name = "menuitemRecentFile" + std::to_string(n);
        Main().findChild<QAction*>(name.c_str())->trigger();
    }
};

TEST_F(RecentFilesTest, ListsTheProjectsRecordsAndQuickRecordsOpenedOrSavedLatestFirst) {
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Main().findChild<QMenu*>("menuitemRecentFiles")->isEnabled());
    OpenThroughMain("actOpenPrjFile", Project("a.proj"));
    OpenThroughMain("actOpenRecordFile", Record("day.reco"));
    OpenThroughMain("actionOpenQuickRecord", QuickRecords("round.qrec"));
    // The answer for the save dialog has to wait in the queue before the command asks for it.
    dialogs.fileNames.push_back(scratch / "b.proj");
    Trigger("actSaveAs");
    // Opened a second time: five openings and saves give four entries, with this one back on top.
    OpenThroughMain("actOpenPrjFile", scratch / "a.proj");
    EXPECT_EQ(Listed(), (std::vector<std::string>{
                            "&1 " + (scratch / "a.proj").string(),
                            "&2 " + (scratch / "b.proj").string(),
                            "&3 " + (scratch / "round.qrec").string(),
                            "&4 " + (scratch / "day.reco").string(),
                        }));
    EXPECT_TRUE(Main().findChild<QMenu*>("menuitemRecentFiles")->isEnabled());
    // A file that cannot be read is not listed.
    dialogs.calls.clear();
    OpenThroughMain("actOpenPrjFile", scratch / "missing.proj");
    EXPECT_EQ(Listed().size(), 4u);
    // Kept in the settings file for the next run.
    Main().close();
    // Stands for the next run. The new windows share only the scripted dialogs and what is on disk
    // with the old ones.
    windows = std::make_unique<ProgramWindows>(dialogs);
    windows->Start();
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(Listed()[0], "&1 " + (scratch / "a.proj").string());
}

TEST_F(RecentFilesTest, ChoosingOneOpensItAsAFileGivenAtStart) {
    OpenThroughMain("actOpenRecordFile", Record("day.reco"));
    OpenThroughMain("actOpenPrjFile", Project("school.proj"));
    // Forgets the dialogs used for opening, so the checks below see only what choosing the entry
    // brings up.
    dialogs.calls.clear();
    Choose(2);
    EXPECT_EQ(windows->recordsF->Record().RecordCount, 1);
    // The record comes up in a modal window, and no file dialog is asked for its name.
    EXPECT_EQ(dialogs.calls.back().kind, Kind::Modal);
    EXPECT_TRUE(dialogs.CallsOf(Kind::Open).empty());
    EXPECT_EQ(Listed()[0], "&1 " + (scratch / "day.reco").string());
}

TEST_F(RecentFilesTest, OneThatIsGoneSaysSoAndLeavesTheList) {
    OpenThroughMain("actOpenPrjFile", Project("a.proj"));
    OpenThroughMain("actOpenPrjFile", Project("b.proj"));
    // Removed after it was listed, so the entry points to nothing when chosen.
    std::filesystem::remove(scratch / "a.proj");
    dialogs.calls.clear();
    Choose(2);
    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ToUtf8(messages[0].text),
              "The file is no longer there\n" + (scratch / "a.proj").string());
    EXPECT_EQ(ToUtf8(messages[0].caption), "Recent files");
    EXPECT_EQ(Listed(), std::vector<std::string>{"&1 " + (scratch / "b.proj").string()});
    // The failed choice leaves the open project in place.
    EXPECT_EQ(Main().Project().Name, u"b.proj");
}

TEST_F(RecentFilesTest, WhileAnEditWaitsTheListWaitsToo) {
    OpenThroughMain("actOpenPrjFile", Project("a.proj"));
    // The typed name is neither confirmed nor cancelled, and opening another file now would have
    // to decide about it.
    Main().findChild<QLineEdit*>("editProjectName")->setText("Typed");
    EXPECT_FALSE(Main().findChild<QMenu*>("menuitemRecentFiles")->isEnabled());
}

} // namespace
} // namespace tarvio::gui::test
