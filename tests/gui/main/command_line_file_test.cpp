/*
 * Tests opening a file named on the command line, from reading the arguments to showing the
 * project or record window. GivenFile picks the path, OpenFileFromCommandLine opens it at once or
 * returns false when it has to wait, and OpenWhenFree keeps the request until the window can take
 * it. Scripted dialogs supply answers and record the calls, which shows the messages, questions
 * and windows that came up and their order. Tests that wait must run the event loop, since the
 * later opening happens there.
 */
#include "core/records/record_file.h"
#include "gui/main/given_file.h"
#include "gui/main/program_windows.h"
#include "main_window_fixture.h"
#include "support/quick_record_writer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

namespace tarvio::gui::test {
namespace {

// Runs events until the condition holds, for at most a few seconds.
template <class Condition> bool RunEventsUntil(Condition condition) {
    // Events run in slices of about 50 ms at most, so the condition and the limit of 5 seconds are
    // looked at between them.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asked once more, so a condition met by the last slice counts even when the time is up.
    return condition();
}

TEST(GivenFile, IsTheOnlyArgumentMadeAbsolute) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<std::filesystem::path> file;
    };
    // A relative name is joined to the working folder as it stands. Paths compare element by
    // element, so "../Jobs" has to be kept and not resolved.
    const auto here = std::filesystem::current_path();
    const std::vector<Case> cases = {
        {{"tarvio"}, std::nullopt},
        {{"tarvio", "school.proj"}, here / "school.proj"},
        {{"tarvio", "../Jobs/school.proj"}, here / "../Jobs/school.proj"},
        {{"tarvio", "/srv/Jobs/school.proj"}, "/srv/Jobs/school.proj"},
        {{"tarvio", "a.proj", "b.proj"}, std::nullopt},
        {{"tarvio", ""}, std::nullopt},
    };
    // The first argument is the program's own name, so a file is given only with a count of
    // exactly two, and an empty argument counts as none.
    for (const Case& c : cases)
        EXPECT_EQ(GivenFile(static_cast<int>(c.arguments.size()), c.arguments.data()), c.file)
            << c.arguments.size() << " arguments, the last " << c.arguments.back();
}

TEST_F(MainWindowTest, AGivenProjectIsOpenedAsOpenWouldWithoutItsDialog) {
    Start();
    const auto path = ProjectFile("school.proj", {u"Riser A", u"Riser B"});
    EXPECT_TRUE(window->OpenFileFromCommandLine(path));
    // No dialog may ask for a file whose path is already known.
    EXPECT_TRUE(dialogs.CallsOf(Kind::Open).empty());
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string());
    EXPECT_EQ(Status(), "Project opened");
    const auto tree = TreeTexts();
    EXPECT_EQ(std::count(tree.begin(), tree.end(), "Branch: Riser B (New branch)"), 1);
}

TEST_F(MainWindowTest, AGivenProjectAsksToSaveTheUnsavedOneFirst) {
    Start();
    const auto first = ProjectFile("first.proj", {u"Riser A"});
    ASSERT_TRUE(window->OpenFileFromCommandLine(first));
    // The project is changed directly, so the Modified flag is set by hand along with it; the new
    // name identifies the saved state later.
    window->Project().Name = u"Changed";
    window->Project().Modified = true;
    // Queued before the opening, as the question comes up in the middle of it.
    dialogs.answers.push_back(true);
    const auto second = ProjectFile("second.proj", {u"Riser B"});
    EXPECT_TRUE(window->OpenFileFromCommandLine(second));
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(ToUtf8(questions[0].text), "Save now?");
    // Reading the first file back shows that the old project was saved to its own path, and not to
    // the second one.
    TProject saved;
    ASSERT_EQ(ReadProject(first, saved), DocumentRead::Whole);
    EXPECT_EQ(saved.Name, u"Changed");
    EXPECT_EQ(Title(), "Tarvio User Software - " + second.string());
}

TEST_F(MainWindowTest, AGivenFileThatCannotBeReadChangesNothing) {
    Start();
    // True although nothing could be read: the request is dealt with and must not be tried again.
    // False is the result when the file has to wait.
    EXPECT_TRUE(window->OpenFileFromCommandLine(scratch / "missing.proj"));
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    EXPECT_EQ(Status(), "New project");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Error - cannot open file\n" +
                                       (scratch / "missing.proj").string() + " | Error"});
}

// A record or quick record file opens in its window as its Open command opens the file chosen
// in the dialog, whatever the letter case of its extension.
TEST_F(MainWindowTest, AGivenRecordFileOpensInItsWindowAndLeavesTheProjectAsItWas) {
    tarvio::test::ScopedValve recordValve2{RecordValve2};
    // The record windows are needed beside the main one, so the whole set is started instead of
    // the fixture's single window.
    ProgramWindows windows(dialogs);
    windows.Start();
    TMainF& main = *windows.mainF;
    RecordModel record;
    record.RecordCount = 2;
    record.RecordSet[1].Pressure = u"10000";
    ASSERT_TRUE(WriteRecordFile(scratch / "day.reco", record));
    ASSERT_TRUE(
        tarvio::test::WriteQuickRecords(scratch / "DAY.QREC", tarvio::test::QuickReadings(3)));
    // Gives the status bar a text, so that the empty one expected after opening is a visible
    // change.
    main.StatusText(u"New project");
    // The count is a function because it has to be read while the window is shown, after the file
    // has been loaded.
    const struct {
        const char* name;
        QDialog* window;
        std::function<int()> count;
        int expected;
    } cases[] = {
        {"day.reco", windows.recordsF, [&] { return windows.recordsF->Record().RecordCount; }, 2},
        {"DAY.QREC", windows.formQuickRecords,
         [&] { return windows.formQuickRecords->Records().QuickRecordCount; }, 3},
    };
    for (const auto& c : cases) {
        dialogs.calls.clear();
        // Stays -1 if no dialog is shown and becomes -2 if it is the wrong one, so neither can
        // pass for a record count.
        int shownWith = -1;
        // The act refers to locals of this loop pass; it runs inside the call below, while they
        // still exist.
        dialogs.modals.push_back([&](QDialog& shown) {
            shownWith = &shown == c.window ? c.count() : -2;
            return false;
        });
        EXPECT_TRUE(main.OpenFileFromCommandLine(scratch / c.name));
        // The window must be the only call: no file dialog before it and no message.
        ASSERT_EQ(dialogs.calls.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.calls[0].kind, Kind::Modal) << c.name;
        EXPECT_EQ(shownWith, c.expected) << c.name;
        EXPECT_EQ(main.windowTitle().toStdString(), "Tarvio User Software - New project");
        EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), "");
    }

    // One that cannot be read says so, then the window shows what it held.
    for (const char* name : {"broken.reco", "broken.qrec"}) {
        tarvio::test::WriteBytes(scratch / name, "not a record");
        dialogs.calls.clear();
        EXPECT_TRUE(main.OpenFileFromCommandLine(scratch / name));
        // The message comes first, then the window.
        ASSERT_EQ(dialogs.calls.size(), 2u) << name;
        EXPECT_EQ(ToUtf8(dialogs.calls[0].text),
                  "Error - cannot open file\n" + (scratch / name).string());
        EXPECT_EQ(dialogs.calls[1].kind, Kind::Modal) << name;
    }
    // The counts are those of the files opened above, so a failed read leaves the earlier records
    // in place.
    EXPECT_EQ(windows.recordsF->Record().RecordCount, 2);
    EXPECT_EQ(windows.formQuickRecords->Records().QuickRecordCount, 3);

    // While an edit waits for confirmation, the file waits too.
    main.findChild<QAction*>("actionOpenQuickRecord")->setEnabled(false);
    dialogs.calls.clear();
    // The disabled action is enough for false, and the window must not appear either.
    EXPECT_FALSE(main.OpenFileFromCommandLine(scratch / "DAY.QREC"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(MainWindowTest, AGivenProjectWaitsWhileOpenIsDisabled) {
    Start();
    auto* open = Child<QAction>("actOpenPrjFile");
    open->setEnabled(false);
    const auto path = ProjectFile("school.proj", {u"Riser A"});
    OpenWhenFree(*window, path);
    // Gives the waiting request a chance to run too early; the title must still be the old one.
    QApplication::processEvents();
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    // Nothing calls for the file again: enabling the action is enough, and the waiting request
    // then opens it from the event loop.
    open->setEnabled(true);
    EXPECT_TRUE(
        RunEventsUntil([&] { return Title() == "Tarvio User Software - " + path.string(); }));
}

TEST_F(MainWindowTest, AGivenProjectWaitsWhileADialogIsUp) {
    Start();
    // The dialog is a local with the window as parent. It is destroyed before the fixture's
    // window, so the parent does not delete it a second time.
    QDialog dialog(window.get());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // Makes sure that the dialog really is the active modal one, as otherwise the waiting below
    // would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    const auto path = ProjectFile("school.proj", {u"Riser A"});
    // A direct call is refused while the dialog is up, so the path is then handed to OpenWhenFree.
    EXPECT_FALSE(window->OpenFileFromCommandLine(path));
    OpenWhenFree(*window, path);
    QApplication::processEvents();
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    // Closing the dialog is all that frees the window; the project has to open without a further
    // call.
    dialog.close();
    EXPECT_TRUE(
        RunEventsUntil([&] { return Title() == "Tarvio User Software - " + path.string(); }));
}

} // namespace
} // namespace tarvio::gui::test
