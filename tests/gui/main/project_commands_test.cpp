/*
 * Drives the main window's project and file commands through its actions, shortcuts and close,
 * then checks the title, status line, project flags, files on disk and the dialogs that were asked
 * for. Answers and file names are queued in the scripted dialogs before a command is triggered,
 * because the command takes them while it runs. A file dialog with no name queued counts as
 * cancelled. Files that must already be there at start-up are written before Start(), and recorded
 * calls pile up over a test unless it clears them.
 */
#include "core/settings/settings.h"
#include "main_window_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <functional>
#include <utility>

namespace tarvio::gui::test {
namespace {

TEST_F(MainWindowTest, OpenShowsTheProjectWithTheProjectSelected) {
    Start();
    const auto path = ProjectFile("school.proj", {u"Riser A", u"Riser B"});
    OpenThroughDialog(path);
    const auto opens = dialogs.CallsOf(Kind::Open);
    ASSERT_EQ(opens.size(), 1u);
    // For an open call the recorded caption holds the filter list, as pairs of label and pattern.
    EXPECT_EQ(ToUtf8(opens[0].caption), "Project files|*.proj|All Files|*.*");
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string());
    EXPECT_EQ(Status(), "Project opened");
    // Zero stands for the project itself, while branches count from 1; with no branch selected,
    // deleting and moving are disabled.
    EXPECT_EQ(window->SelectedBranch(), 0);
    EXPECT_FALSE(Enabled("actDeleteBranch"));
    EXPECT_FALSE(Enabled("actMoveBranchDown"));
    EXPECT_TRUE(Child<QAction>("menuitemExportCsv")->isEnabled());
    const auto tree = TreeTexts();
    EXPECT_EQ(std::count(tree.begin(), tree.end(), "Branch: Riser B (New branch)"), 1);
}

TEST_F(MainWindowTest, OpenOfAFileThatCannotBeReadSaysWhichAndChangesNothing) {
    Start();
    const auto first = ProjectFile("school.proj", {u"Riser A"});
    OpenThroughDialog(first);
    tarvio::test::WriteBytes(scratch / "notes.proj", "plain bytes");
    tarvio::test::WriteBytes(
        scratch / "raises.proj",
        tarvio::test::Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = "
                              "\"yes\"?>\n<Project>\n\t<Branch_Count>abc</Branch_Count>\n"
                              "</Project>\n"));
    const struct {
        const char* name;
        std::string message;
        std::string place; // of the document's content, below the file
    } cases[] = {
        {"missing.proj", "Error - cannot open file", ""},
        {"notes.proj", "Error - cannot open file", ""},
        {"raises.proj", "'abc' is not a valid integer value", "\nLine 3: <Branch_Count>"},
    };
    for (const auto& [name, message, place] : cases) {
        // Cleared so that Messages() holds this case's message alone and can be compared as a
        // whole list.
        dialogs.calls.clear();
        OpenThroughDialog(scratch / name);
        EXPECT_EQ(Messages(), std::vector<std::string>{message + "\n" + (scratch / name).string() +
                                                       place + " | Error"});
        // The title and name still come from school.proj, so a failed read must not touch the
        // project already open.
        EXPECT_EQ(Title(), "Tarvio User Software - " + first.string()) << name;
        EXPECT_EQ(window->Project().Name, u"School") << name;
    }
}

TEST_F(MainWindowTest, OpenShowsTheOpenedProjectThenTheErrorOfAValveDocumentOnce) {
    // The test adds a broken valve document, so it works on a copy and leaves the built program
    // folder alone. The copy is made and spoilt before Start(), so the window runs on it from the
    // beginning.
    const auto folder = OwnProgramFolder();
    tarvio::test::WriteBytes(folder / "Valves" / "Brennvik" / "Bad.xml",
                             tarvio::test::Utf16Le("<?xml version = \"1.0\" encoding = "
                                                   "\"UNICODE\" standalone = \"yes\"?>\n<Valve>\n"
                                                   "\t<Name>Half read</Name>\n\t<Type>six</Type>\n"
                                                   "</Valve>\n"));
    Start();
    OpenThroughDialog(ProjectFile("old.proj", {u"Riser A"}));
    TProject project;
    project.Name = u"Hospital";
    project.Branch_Count = 3;
    // Riser C and Riser D name the same broken document, yet one message is expected. Riser B
    // comes before them with a readable valve, which would show up in Riser C if it were carried
    // over.
    const std::vector<std::pair<const char16_t*, const char16_t*>> branches = {
        {u"Riser B", u"RTV fixed DN15.xml"}, {u"Riser C", u"Bad.xml"}, {u"Riser D", u"Bad.xml"}};
    for (size_t i = 0; i < branches.size(); ++i) {
        // Branches is filled from slot 1, so index 0 of the list goes to Branches[1].
        TBranch& slot = project.Branches[i + 1];
        slot.Name = branches[i].first;
        slot.Manufacturer = u"Brennvik";
        slot.Valve = branches[i].second;
    }
    const auto path = scratch / "hospital.proj";
    ASSERT_TRUE(WriteProject(path, project));
    OpenThroughDialog(path);

    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ToUtf8(messages[0].text), "'six' is not a valid integer value\n" +
                                            (folder / "Valves" / "Brennvik" / "Bad.xml").string() +
                                            "\nLine 4: <Type>");
    EXPECT_EQ(ToUtf8(messages[0].caption), "Error");
    // The project came whole and was shown before the message.
    EXPECT_EQ(Status(), "Project opened");
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string());
    EXPECT_EQ(window->Project().Name, u"Hospital");
    const auto tree = TreeTexts();
    EXPECT_EQ(tree[1], "Project name: Hospital");
    // The spoilt valve counts as one that cannot be loaded, not as the fixed valve before it.
    const auto riserC = std::find(tree.begin(), tree.end(), "Branch: Riser C (New branch)");
    ASSERT_NE(riserC, tree.end());
    // Eight entries after the branch's own line in tree order comes its presetting, which must
    // have nothing after the colon.
    EXPECT_EQ(*(riserC + 8), "Initial presetting: ");
    // ValveOk does not tell whether the document was read: it is false for the branch with the
    // readable fixed valve and true for the two whose document failed.
    EXPECT_FALSE(window->Project().Branches[1].ValveOk);
    EXPECT_TRUE(window->Project().Branches[2].ValveOk);
    EXPECT_TRUE(window->Project().Branches[3].ValveOk);

    // The project must stay usable after the error: one branch added to the three and saved to the
    // same path reads back as four.
    AddConfirmedBranch();
    Trigger("actSave");
    TProject saved;
    ASSERT_EQ(ReadProject(path, saved), DocumentRead::Whole);
    EXPECT_EQ(saved.Name, u"Hospital");
    EXPECT_EQ(saved.Branch_Count, 4);
}

// The name given to the save dialog and the name the file must then have, both relative to the
// scratch folder.
struct SaveAsCase {
    std::string chosen;
    std::string written;
};

class SaveAsName : public MainWindowTest, public ::testing::WithParamInterface<SaveAsCase> {};

// An ending in all small or all capital letters is kept. The mixed "school.Proj" matches neither,
// so it gets another ending and becomes "school.Proj.proj".
TEST_P(SaveAsName, AppendsProjOnlyWhenThePathHoldsNeitherSpelling) {
    Start();
    dialogs.fileNames.push_back(FromPath(scratch / GetParam().chosen));
    Trigger("actSaveAs");
    const auto written = scratch / GetParam().written;
    EXPECT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(Title(), "Tarvio User Software - " + written.string());
    EXPECT_EQ(Status(), "Project saved");
    EXPECT_FALSE(window->Project().IsNew);
    const auto saves = dialogs.CallsOf(Kind::Save);
    ASSERT_EQ(saves.size(), 1u);
    // For a save call the recorded text holds the default ending, without a dot.
    EXPECT_EQ(ToUtf8(saves[0].text), "proj");
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsName,
                         ::testing::Values(SaveAsCase{"school", "school.proj"},
                                           SaveAsCase{"SCHOOL.PROJ", "SCHOOL.PROJ"},
                                           SaveAsCase{"school.Proj", "school.Proj.proj"}));

// The shortcut and the menu item share one key, and Qt activates neither of two enabled shortcuts
// with the same key in the same context. They therefore have to take turns: the shortcut serves a
// new project, the menu item one that has a file.
TEST_F(MainWindowTest, CtrlSOnANewProjectSavesItAsWhileTheSaveItemStaysDisabled) {
    Start();
    AddConfirmedBranch();
    auto* shortcut = Child<QShortcut>("saveNewProject");
    EXPECT_EQ(shortcut->key(), Child<QAction>("menuitemSaveProject")->shortcut());
    EXPECT_FALSE(Child<QAction>("menuitemSaveProject")->isEnabled());
    // Checked before the signal is emitted by hand, since emitting activated() would run the
    // command even with the shortcut disabled.
    ASSERT_TRUE(shortcut->isEnabled());
    dialogs.fileNames.push_back(FromPath(scratch / "mine"));
    emit shortcut->activated();
    EXPECT_EQ(dialogs.CallsOf(Kind::Save).size(), 1u);
    EXPECT_FALSE(window->Project().IsNew);
    // A project with a file of its own saves through the menu item's own key.
    EXPECT_FALSE(shortcut->isEnabled());
    Child<QLineEdit>("editProjectName")->setText("Typed");
    EXPECT_FALSE(shortcut->isEnabled()); // nor while an edit waits for confirmation
}

TEST_F(MainWindowTest, OpeningARecordOrQuickRecordFileClearsTheStatusLineFirst) {
    Start();
    for (const char* command : {"actOpenRecordFile", "actionOpenQuickRecord"}) {
        // A known text is set for each command, so an empty line afterwards proves that the
        // command cleared it. No file name is queued, so the clearing happens even though the
        // dialog is cancelled.
        window->StatusText(u"before");
        Trigger(command);
        EXPECT_EQ(Status(), "") << command;
    }
}

TEST_F(MainWindowTest, F10OpensTheFileMenu) {
    Start();
    auto* shortcut = Child<QShortcut>("openFirstMenu");
    EXPECT_EQ(shortcut->key(), QKeySequence(Qt::Key_F10));
    emit shortcut->activated();
    auto* file = Child<QMenu>("menuitemFile");
    EXPECT_EQ(window->menuBar()->activeAction(), file->menuAction());
    EXPECT_TRUE(file->isVisible());
    // The popup is closed here so that it does not stay open into the teardown of the window.
    file->close();
}

TEST_F(MainWindowTest, CancellingSaveAsChangesNothing) {
    Start();
    AddConfirmedBranch();
    // A marker text: if it is still there afterwards, the cancelled command wrote nothing to the
    // status line.
    window->StatusText(u"before");
    Trigger("actSaveAs");
    EXPECT_EQ(Status(), "before");
    EXPECT_TRUE(window->Project().IsNew);
    EXPECT_TRUE(window->Project().Modified);
}

TEST_F(MainWindowTest, SaveAsAsksBeforeReplacingTheFileWithTheAppendedEnding) {
    Start();
    tarvio::test::WriteBytes(scratch / "school.proj", "kept");
    // The chosen "school" does not exist, but "school.proj" does. The clash appears once the
    // ending is appended, so the program has to ask the question itself.
    dialogs.fileNames.push_back(FromPath(scratch / "school"));
    dialogs.answers.push_back(false);
    Trigger("actSaveAs");
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(ToUtf8(questions[0].caption), "Save as");
    // Enter keeps the file.
    EXPECT_EQ(questions[0].defaultAnswer, Dialogs::Answer::No);
    // The old bytes show that a No leaves the file as it was, and the project stays new because
    // nothing was saved.
    EXPECT_EQ(tarvio::test::ReadBytes(scratch / "school.proj"), "kept");
    EXPECT_TRUE(window->Project().IsNew);
}

TEST_F(MainWindowTest, AFailedSaveIsShownAndKeepsPathAndFlags) {
    Start();
    const auto path = ProjectFile("school.proj", {u"Riser A"});
    OpenThroughDialog(path);
    AddConfirmedBranch();
    // The file has to go first, because a folder cannot be created where a file stands. The open
    // project is held in memory, so the title, path and flags can still be checked.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path); // a folder cannot be replaced by the file
    window->StatusText(u"before");
    Trigger("actSave");
    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ToUtf8(messages[0].text), "Error - cannot open file\n" + path.string());
    EXPECT_EQ(ToUtf8(messages[0].caption), "Error");
    EXPECT_EQ(Status(), "before");
    EXPECT_TRUE(window->Project().Modified);
    EXPECT_EQ(window->Project().FilePath, FromPath(path));
    // The star stays, since the changes are still unsaved.
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string() + "*");
}

TEST_F(MainWindowTest, AFailedSaveAsIsShownAndTheProjectStaysNew) {
    Start();
    AddConfirmedBranch();
    std::filesystem::create_directory(scratch / "taken.proj");
    dialogs.fileNames.push_back(FromPath(scratch / "taken.proj"));
    window->StatusText(u"before");
    Trigger("actSaveAs");
    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ToUtf8(messages[0].text),
              "Error - cannot open file\n" + (scratch / "taken.proj").string());
    EXPECT_EQ(Status(), "before");
    EXPECT_TRUE(window->Project().IsNew);
    EXPECT_TRUE(window->Project().Modified);
    // The chosen path must not be stored before the write succeeds; otherwise a later save would
    // go to a file that was never written.
    EXPECT_TRUE(window->Project().FilePath.empty());
    // A new project shows no star even though Modified is true, unlike one that has a file.
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
}

TEST_F(MainWindowTest, TheTitleCarriesTheModifiedMarkUntilSaved) {
    Start();
    const auto path = ProjectFile("school.proj", {u"Riser A"});
    OpenThroughDialog(path);
    // Saving is disabled until something changes; the confirmed branch below enables it.
    EXPECT_FALSE(Enabled("actSave"));
    AddConfirmedBranch();
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string() + "*");
    EXPECT_TRUE(Enabled("actSave"));
    Trigger("actSave");
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string());
    EXPECT_EQ(Status(), "Project saved");
    // Read back from disk rather than from the window: one branch in the file plus the added one
    // makes two.
    TProject reread;
    ASSERT_EQ(ReadProject(path, reread), DocumentRead::Whole);
    EXPECT_EQ(reread.Branch_Count, 2);
}

TEST_F(MainWindowTest, NewAsksToSaveAndNoLetsItRun) {
    Start();
    AddConfirmedBranch();
    // False answers No to the save question, so the command goes on without saving.
    dialogs.answers.push_back(false);
    Trigger("actNewPrj");
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(ToUtf8(questions[0].text), "Save now?");
    EXPECT_EQ(ToUtf8(questions[0].caption), "Project was not saved");
    EXPECT_FALSE(window->Project().Modified);
    // The project had two branches after the addition; a count of 1 shows that a fresh project
    // took its place.
    EXPECT_EQ(window->Project().Branch_Count, 1);
}

TEST_F(MainWindowTest, YesWithoutASuccessfulSaveStopsNewAndOpen) {
    Start();
    AddConfirmedBranch();
    // One Yes for each of the two commands. No file name is queued, so the save dialog that
    // follows each Yes is cancelled and the command must stop.
    dialogs.answers = {true, true};
    Trigger("actNewPrj"); // Save as is cancelled
    EXPECT_EQ(window->Project().Branch_Count, 2);
    Trigger("actOpenPrjFile");
    // The open dialog must not even appear, because the save question comes before it.
    EXPECT_TRUE(dialogs.CallsOf(Kind::Open).empty());
    EXPECT_TRUE(window->Project().Modified);
}

TEST_F(MainWindowTest, YesSavesTheNewProjectThroughSaveAsBeforeOpening) {
    Start();
    AddConfirmedBranch();
    const auto other = ProjectFile("other.proj", {u"Riser A"});
    dialogs.answers.push_back(true);
    // Both kinds of file dialog take names from this one queue, so the order matters: first the
    // name to save under, then the file to open.
    dialogs.fileNames = {FromPath(scratch / "mine"), FromPath(other)};
    Trigger("actOpenPrjFile");
    TProject saved;
    // "mine" was saved with the ending appended, and its two branches show that the changes were
    // written before the other project replaced them.
    ASSERT_EQ(ReadProject(scratch / "mine.proj", saved), DocumentRead::Whole);
    EXPECT_EQ(saved.Branch_Count, 2);
    EXPECT_EQ(Title(), "Tarvio User Software - " + other.string());
}

TEST_F(MainWindowTest, TheFileDialogsStartInTheProjectsFolderElseWhereTheLastFileWas) {
    Start();
    std::filesystem::create_directory(scratch / "site");
    const auto path = ProjectFile("site/school.proj", {u"Riser A"});
    // Five commands lead to three open and two save dialogs. The project is not modified, so no
    // save question comes in between.
    Trigger("actOpenPrjFile"); // cancelled: nothing opened yet
    OpenThroughDialog(path);
    Trigger("actOpenPrjFile");
    Trigger("actSaveAs");
    Trigger("actNewPrj");
    Trigger("actSaveAs");
    const auto opens = dialogs.CallsOf(Kind::Open);
    ASSERT_EQ(opens.size(), 3u);
    EXPECT_EQ(opens[0].start, u""); // the user's documents folder
    // opens[1] belongs to the dialog that opened the project; opens[2] is the first one shown with
    // a project from the site folder open.
    EXPECT_EQ(opens[2].start, FromPath(scratch / "site"));
    const auto saves = dialogs.CallsOf(Kind::Save);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].start, FromPath(path)); // the project's own name offered
    // After New the project has no path, so the folder of the last file is used, without a file
    // name.
    EXPECT_EQ(saves[1].start, FromPath(scratch / "site"));
}

TEST_F(MainWindowTest, CancelOnTheSaveQuestionStopsNewOpenAndClosing) {
    Start();
    AddConfirmedBranch();
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"New", [this] { Trigger("actNewPrj"); }},
        {"Open", [this] { Trigger("actOpenPrjFile"); }},
        {"Close", [this] { EXPECT_FALSE(window->close()); }},
    };
    for (const auto& [name, command] : commands) {
        // Assigned rather than appended, so an answer left over from one command cannot serve the
        // next.
        dialogs.answers = {ScriptedDialogs::Answer::Cancel};
        command();
        const auto questions = dialogs.CallsOf(Kind::Question);
        ASSERT_FALSE(questions.empty()) << name;
        // Questions pile up over the three commands, so the last one belongs to the command just
        // run.
        EXPECT_EQ(ToUtf8(questions.back().text), "Save now?") << name;
        EXPECT_TRUE(questions.back().withCancel) << name;
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_TRUE(window->Project().Modified) << name;
        EXPECT_EQ(window->Project().Branch_Count, 2) << name;
    }
    // Cancel must stop each command before a file dialog is shown.
    EXPECT_TRUE(dialogs.CallsOf(Kind::Open).empty());
    EXPECT_TRUE(dialogs.CallsOf(Kind::Save).empty());
}

TEST_F(MainWindowTest, CancelOnTheClosingQuestionKeepsAPendingEdit) {
    Start();
    // The text is typed but not confirmed, so closing first asks about the edit, ahead of any
    // question about saving.
    Child<QLineEdit>("editProjectName")->setText("Typed");
    dialogs.answers = {ScriptedDialogs::Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(ToUtf8(dialogs.CallsOf(Kind::Question).at(0).text), "Confirm changes ?");
    EXPECT_EQ(Child<QLineEdit>("editProjectName")->text(), "Typed");
    EXPECT_TRUE(Child<QWidget>("diaSaveChangesPrj")->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, ClosingSavesTheSettingsAndAsksOnce) {
    Start();
    AddConfirmedBranch();
    // A single No is queued for the one question expected; the project is modified, so closing has
    // to ask.
    dialogs.answers.push_back(false);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_TRUE(
        std::filesystem::exists(scratch / "config" / "Tarvio User Software" / "QorbelTarvio.ini"));
}

TEST_F(MainWindowTest, ClosingSaysTheSettingsCannotBeWrittenAndStillAsks) {
    // A plain file takes the place of the configuration folder, so the folder below it cannot be
    // created. It is written before Start() so that it stands there from the beginning.
    tarvio::test::WriteBytes(scratch / "config", "a file where the settings folder would be");
    Start();
    AddConfirmedBranch();
    dialogs.answers.push_back(false);
    EXPECT_TRUE(window->close());
    // The message names the folder here, because that is what could not be made; the next test
    // blocks the file itself and expects the file's path.
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "The settings cannot be saved\n" +
                              (scratch / "config" / "Tarvio User Software").string() + " | Error"});
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
}

TEST_F(MainWindowTest, ClosingNamesTheSettingsFileThatCannotBeReplaced) {
    const auto file = scratch / "config" / "Tarvio User Software" / "QorbelTarvio.ini";
    std::filesystem::create_directories(file); // a folder cannot be replaced by the file
    Start();
    // The window still closes: settings that cannot be written are reported but do not hold it
    // open, and an unmodified project raises no question.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Messages(), std::vector<std::string>{"The settings cannot be saved\n" +
                                                   file.string() + " | Error"});
}

TEST_F(MainWindowTest, ClosingKeepsTheLanguageInUse) {
    Start();
    // Changed after Start(), so the value found in the file must come from the language in use at
    // closing and not from what start-up set.
    SetCurrentLanguage(2);
    EXPECT_TRUE(window->close());
    const auto ini = scratch / "config" / "Tarvio User Software" / "QorbelTarvio.ini";
    EXPECT_EQ(LoadSettings(ini).language, 2);
}

// By default a QMainWindow shows the status tip of the item under the pointer, and an item without
// a tip clears the line.
TEST_F(MainWindowTest, TheStatusTextStaysWhileTheMenusAreBrowsed) {
    Start();
    OpenThroughDialog(ProjectFile("school.proj", {u"Riser A"}));
    // What a menu does for each item the pointer passes over.
    Child<QAction>("menuitemSaveAsProject")->showStatusText(window->menuBar());
    EXPECT_EQ(Status(), "Project opened");
}

TEST_F(MainWindowTest, ClosingStaysOpenWhenYesEndsInAFailedSave) {
    Start();
    const auto path = ProjectFile("school.proj", {u"Riser A"});
    OpenThroughDialog(path);
    AddConfirmedBranch();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    // Yes leads to a save onto the path where a folder now stands. The save fails, and closing
    // then would lose the changes.
    dialogs.answers.push_back(true);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // The failure is reported once, by the save, and closing adds no message of its own.
    EXPECT_EQ(dialogs.CallsOf(Kind::Message).size(), 1u);
    EXPECT_TRUE(window->Project().Modified);
}

} // namespace
} // namespace tarvio::gui::test
