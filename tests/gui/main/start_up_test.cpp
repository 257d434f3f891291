/*
 * Checks what the main window shows right after start-up, and what it falls back to when a file it
 * reads is gone. A test prepares the program folder or the settings, calls Start(), then reads the
 * title, the tree, the named controls and the recorded dialog calls. A file has to be changed
 * before the step that reads it: before Start() for the settings and language files, before the
 * New command where the template is loaded again. Messages are compared as whole lists, so one
 * shown twice fails just as a missing one does.
 */
#include "main_window_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace tarvio::gui::test {
namespace {

TEST_F(MainWindowTest, StartsWithANewProjectFromTheTemplate) {
    Start();
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    EXPECT_EQ(Status(), "New project");
    EXPECT_EQ(Child<QLabel>("panelVersion")->text().toStdString(), "15.2.0");
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(window->SelectedBranch(), 0);
    EXPECT_FALSE(window->Makers().empty());
    const auto tree = TreeTexts();
    // The template brings one branch. Rows 0 to 3 are the project's own, the same four that remain
    // when there is no template, so row 4 is the branch heading and the branch takes 12 - 4 = 8
    // rows.
    ASSERT_EQ(tree.size(), 12u);
    EXPECT_EQ(tree[0], "Project");
    EXPECT_EQ(tree[4], "Branch:  (New branch)");
    EXPECT_FALSE(Enabled("actSave"));
    EXPECT_FALSE(Child<QAction>("menuitemExportXls")->isEnabled());
    EXPECT_FALSE(Enabled("actDeleteBranch"));
    EXPECT_TRUE(Child<QAction>("menuitemPrint")->isEnabled());
    EXPECT_EQ(Child<QTabWidget>("PageEdit")->currentWidget()->objectName(), "TabPrj");
}

TEST_F(MainWindowTest, NamesEveryControlAndHidesTheMeasureButtons) {
    Start();
    // The result is dropped, since the lookup by type and name is the point here. Other tests
    // reach the controls by these same strings, so a renamed action has to be renamed there as
    // well.
    for (const char* name : {"mProjects",
                             "menuitemNewProject",
                             "menuitemOpenProject",
                             "menuitemSaveProject",
                             "menuitemSaveAsProject",
                             "menuitemExportXls",
                             "menuitemExportHtml",
                             "menuitemExportCsv",
                             "mRecords",
                             "menuitemOpenRecord",
                             "menuitemOpenQuickRecord",
                             "menuitemNewRecord",
                             "menuitemReadRec",
                             "N1",
                             "menuitemExit",
                             "menuitemAddBranch2",
                             "menuitemDeleteBranch2",
                             "menuitemMoveBranchUp2",
                             "menuitemMoveBranchDown2",
                             "menuitemPrint",
                             "menuitemUnits",
                             "menuitemLanguage",
                             "menuitemAddBranch",
                             "menuitemDeleteBranch",
                             "menuitemMoveBranchUp",
                             "menuitemMoveBranchDown",
                             "actNewPrj",
                             "actOpenPrjFile",
                             "actSave",
                             "actSaveAs",
                             "actOpenRecordFile",
                             "actionOpenQuickRecord",
                             "actNewRecord",
                             "actReadRecord",
                             "actAddBranch",
                             "actDeleteBranch",
                             "actMoveBranchUp",
                             "actMoveBranchDown",
                             "actUnits",
                             "actLanguage"})
        Child<QAction>(name);
    for (const char* name :
         {"menuitemFile", "menuitemEdit", "menuitemPrint2", "menuitemOptions", "PopupMenu1"})
        Child<QMenu>(name);
    // These are of different kinds, so they are looked up by their common base QWidget; the tests
    // that need a label, tab or tree ask for the exact type.
    for (const char* name : {"Panel1", "Splitter1", "PageEdit", "TabPrj", "TabBranch", "StatusBar1",
                             "panelVersion", "treeviewProject"})
        Child<QWidget>(name);
    for (const char* name :
         {"buttonMeasure", "diaButtonMeasure1", "buttonMeasurePressure",
          "buttonMeasuredisposalPressure", "buttonMeasureInitialFlow", "buttonMeasureFlow"})
        EXPECT_FALSE(Child<QPushButton>(name)->isVisible()) << name;
    EXPECT_EQ(Child<QAction>("mProjects")->text().toStdString(), "--------- Projects ---------");
    EXPECT_EQ(Child<QAction>("menuitemOpenProject")->text().toStdString(), "Open...");
    EXPECT_FALSE(Child<QAction>("menuitemNewRecord")->isVisible());
    EXPECT_FALSE(Enabled("actReadRecord"));
}

TEST_F(MainWindowTest, WithoutTheTemplateStartsWithAnEmptyNewProject) {
    // Must come before Start(), which loads the template. Later the new project would already have
    // its branch.
    std::filesystem::remove(OwnProgramFolder() / "new.proj");
    Start();
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(window->Project().Branch_Count, 0);
    // The whole tree is compared, so a branch row left in it would fail as well as a wrong project
    // row.
    EXPECT_EQ(TreeTexts(),
              (std::vector<std::string>{"Project", "Project name: ", "Project state: New project",
                                        "Input pressure: 0.0 kPa"}));
}

// The template is still there at the start and goes only after a project with a name and two
// branches is open. New then has no file to replace those values with and must clear them itself,
// or School would stay on under the title of a new project.
TEST_F(MainWindowTest, NewWithoutTheTemplateNeverShowsTheOldProjectAsNew) {
    const auto folder = OwnProgramFolder();
    Start();
    OpenThroughDialog(ProjectFile("old.proj", {u"Riser A", u"Riser B"}));
    // Makes sure the old project really was loaded; without it the empty name below would prove
    // nothing.
    ASSERT_EQ(window->Project().Name, u"School");
    std::filesystem::remove(folder / "new.proj");
    Trigger("actNewPrj");
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    EXPECT_TRUE(window->Project().Name.empty());
    EXPECT_EQ(window->Project().Branch_Count, 0);
}

// Runs two rounds of two starts each: the first start must give the message and fall back, the
// second must find English stored and stay silent.
TEST_F(MainWindowTest, ALanguageThatCannotBeLoadedGivesWayToEnglishSaidOnceAndStored) {
    const auto folder = OwnProgramFolder();
    const auto language = folder / "language";
    // The index lists two languages, 0 and 1. Language 1 is listed but its file is never written,
    // and 99 is not listed at all, so the two cases fail at different steps and name different
    // files.
    tarvio::test::WriteBytes(language / "messages.ini",
                             "[Main]\nTotal=2\n[Names]\n0=English\n1=Missing\n[Files]\n"
                             "0=messages_uk.txt\n1=missing.txt\n");
    const auto settings = scratch / "config" / "Tarvio User Software" / "QorbelTarvio.ini";
    std::filesystem::create_directories(settings.parent_path());
    // The file named: the translation file that is missing, or the index that lists no such
    // language.
    const struct {
        const char* language;
        std::filesystem::path file;
    } cases[] = {{"1", language / "missing.txt"}, {"99", language / "messages.ini"}};
    for (const auto& c : cases) {
        // Calls recorded in the round before would otherwise be counted as messages of this start.
        dialogs.calls.clear();
        // Written anew in each round, because the round before ended with Language=0 in this file.
        tarvio::test::WriteBytes(settings, std::string("[Options]\nLanguage=") + c.language + "\n");
        Start();
        // An entry is the text, a line break, the file, then " | " and the dialog's title. The
        // list has exactly one, which is the "said once" of the test's name.
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"The language cannot be loaded, English is used\n" +
                                           c.file.string() + " | Language"})
            << c.language;
        EXPECT_EQ(CurrentLanguage(), 0);
        // The later steps ran: the texts, makers, the new project, the version.
        EXPECT_EQ(Child<QAction>("menuitemOpenProject")->text().toStdString(), "Open...");
        EXPECT_FALSE(window->Makers().empty());
        EXPECT_EQ(Title(), "Tarvio User Software - New project");
        EXPECT_EQ(Child<QLabel>("panelVersion")->text().toStdString(), "15.2.0");
        Trigger("actAddBranch");
        // The template's branch plus the one just added. With an empty project in place of the
        // template the count would be 1.
        EXPECT_EQ(window->Project().Branch_Count, 2);
        // English is stored, so the next start says nothing.
        window->close();
        // The line break is part of the search, so only the number 0 itself matches, not a longer
        // one that begins with 0.
        EXPECT_NE(tarvio::test::ReadBytes(settings).find("Language=0\n"), std::string::npos)
            << c.language;
        // Forgets the first start's message, so that the empty list below speaks for the second
        // start alone.
        dialogs.calls.clear();
        Start();
        EXPECT_TRUE(Messages().empty()) << c.language;
        // The window is destroyed before the next round rewrites the settings, so that round
        // begins without it.
        window.reset();
    }
}

// Here the settings name no language, and the file removed is the one the starts in English need
// too. There is nothing to fall back to, so the start reports it and carries on to the project and
// the version.
TEST_F(MainWindowTest, AMissingMasterListIsShownOnceWithItsFile) {
    const auto folder = OwnProgramFolder();
    std::filesystem::remove(folder / "language" / "messages_uk.txt");
    Start();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Error - cannot open file\n" +
                              (folder / "language" / "messages_uk.txt").string() + " | Error"});
    EXPECT_EQ(Title(), "Tarvio User Software - New project");
    EXPECT_EQ(Child<QLabel>("panelVersion")->text().toStdString(), "15.2.0");
}

TEST_F(MainWindowTest, ShowsItsTextsInTheLanguageOfTheSettings) {
    OwnProgramFolder(); // the lookup rebuilds the language's to-do file there
    std::filesystem::create_directories(scratch / "config" / "Tarvio User Software");
    // The language is read at the start, so the setting has to be on disk before it.
    tarvio::test::WriteBytes(scratch / "config" / "Tarvio User Software" / "QorbelTarvio.ini",
                             "[Options]\nLanguage=1\n");
    Start();
    EXPECT_TRUE(dialogs.calls.empty());
    // Only a difference from the English text is asked for, so the wording of a translation can
    // change without breaking the test.
    EXPECT_NE(Child<QMenu>("menuitemFile")->title().toStdString(), "&File");
    EXPECT_NE(TreeTexts()[0], "Project");
    EXPECT_NE(Title(), "Tarvio User Software - New project");
    const std::string open = Child<QAction>("menuitemOpenProject")->text().toStdString();
    // The dots must survive translation. The text needs at least three characters, or the
    // subtraction wraps round and substr throws.
    EXPECT_EQ(open.substr(open.size() - 3), "...");
}

} // namespace
} // namespace tarvio::gui::test
