/*
 * Checks undo and redo in the main window through its actions, menu texts and keys. OpenSchool
 * opens a saved project with three branches and an empty history, Select picks the project or a
 * branch, and a test then makes a change and compares the project before and after. Three things
 * must keep in step: the project's content, the names of the steps in the menu, and the modified
 * mark, which compares with the last save and not with the length of the history. Edits not yet
 * confirmed on a page are no step and hold undo back.
 */
#include "main_window_fixture.h"

#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <functional>

namespace tarvio::gui::test {
namespace {

// A project as a step sees it: its values and the slots in use, not its flags.
TProject Content(const TProject& project) {
    // Begins with a default project, so anything not copied compares equal. The modified flag must
    // stay out: it differs before and after a change and would alone make the two unequal. A new
    // project value has to be added here, or the tests will not notice when undo misses it.
    TProject content;
    content.Name = project.Name;
    content.State = project.State;
    content.Input_Pressure = project.Input_Pressure;
    content.Use_Main_Valve = project.Use_Main_Valve;
    content.Branch_Count = project.Branch_Count;
    // Slots beyond the branch count are left out, so what they may hold cannot make two equal
    // projects differ.
    const auto used = project.UsedSlots();
    std::copy(used.begin(), used.end(), content.Branches.begin());
    return content;
}

class UndoRedoTest : public MainWindowTest {
protected:
    // School with three branches, opened; nothing to undo or redo.
    void OpenSchool() {
        Start();
        path = ProjectFile("school.proj", {u"Riser A", u"Riser B", u"Riser C"});
        OpenThroughDialog(path);
        // Both must be off at the start, or a test could undo a step it did not make.
        ASSERT_FALSE(Enabled("actUndo"));
        ASSERT_FALSE(Enabled("actRedo"));
    }
    // Chooses the project (0) or branch n in the tree, as a click on its group does.
    void Select(int32_t n) {
        auto* tree = Child<QTreeWidget>("treeviewProject");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // The root's children 0 to 2 are the name, state and pressure, so branch 1 is child 3 and
        // branch 3 is child 5.
        tree->setCurrentItem(n == 0 ? root : root->child(2 + n));
        window->CmVyberPol();
        ASSERT_EQ(window->SelectedBranch(), n);
    }
    std::string ItemText(const char* name) { return Child<QAction>(name)->text().toStdString(); }
    std::string SavedTitle() { return "Tarvio User Software - " + path.string(); }

    // Set by OpenSchool; SavedTitle() is only of use after it.
    std::filesystem::path path;
};

TEST_F(UndoRedoTest, EveryChangeIsUndoneAndRedoneAndTheModifiedMarkFollowsTheSavedState) {
    // One kind of change: what is selected before it, how it is made, and the name its step must
    // carry in the menu. The selection matters twice, since undo has to bring it back.
    struct Change {
        const char* name;
        int32_t selected;
        std::function<void()> make;
        const char* step;
    };
    // A step is named after the branch's number and name. An edit shows the new name (Riser B2), a
    // deletion the name that is gone, and a move the number before the move: Riser C goes up from
    // 3. An added branch comes after the selected one, so with 1 selected it is number 2.
    const Change changes[] = {
        {"project page", 0,
         [this] {
             Child<QLineEdit>("editProjectName")->setText("Hospital");
             Child<QPushButton>("buttonOk")->click();
         },
         "Edit project"},
        {"branch page", 2,
         [this] {
             // The type is chosen after the maker, since choosing a maker clears it. Several
             // fields change here, yet one OK must make one step.
             Child<QLineEdit>("editBranchName")->setText("Riser B2");
             Choose("comboboxBranchManufacturer", "Calidor");
             Choose("comboboxBranchType", "CMV DN15");
             Child<QLineEdit>("editBranchInitialPresetting")->setText("2");
             Child<QPushButton>("diaBrOk")->click();
         },
         "Edit branch 2: Riser B2"},
        {"add", 1, [this] { AddConfirmedBranch("Boiler room"); }, "Add branch 2: Boiler room"},
        {"delete", 2,
         [this] {
             // The answer is queued before the command, which asks its question at once.
             dialogs.answers.push_back(true);
             Trigger("actDeleteBranch");
         },
         "Delete branch 2: Riser B"},
        {"move up", 3, [this] { Trigger("actMoveBranchUp"); }, "Move branch up 3: Riser C"},
        {"move down", 1, [this] { Trigger("actMoveBranchDown"); }, "Move branch down 1: Riser A"},
    };
    for (const Change& change : changes) {
        // Opens the project afresh for each change, so a single undo has to lead back to the
        // opened state and leave nothing more to undo.
        OpenSchool();
        const TProject opened = Content(window->Project());
        Select(change.selected);
        change.make();
        const TProject changed = Content(window->Project());
        // Stops a change that did nothing from passing as correctly undone.
        ASSERT_NE(changed, opened) << change.name;
        EXPECT_TRUE(Messages().empty()) << change.name;
        EXPECT_TRUE(window->Project().Modified) << change.name;
        EXPECT_EQ(Title(), SavedTitle() + "*") << change.name;
        EXPECT_EQ(ItemText("menuitemUndo"), std::string("Undo ") + change.step) << change.name;
        EXPECT_FALSE(Enabled("actRedo")) << change.name;

        Trigger("actUndo");
        EXPECT_EQ(Content(window->Project()), opened) << change.name;
        // The undo lands on the content of the saved file, so the mark must go out though the
        // history has been used.
        EXPECT_FALSE(window->Project().Modified) << change.name;
        EXPECT_EQ(Title(), SavedTitle()) << change.name;
        EXPECT_FALSE(Enabled("actUndo")) << change.name;
        EXPECT_EQ(ItemText("menuitemRedo"), std::string("Redo ") + change.step) << change.name;
        // The tree and the page show the project as it is again.
        EXPECT_EQ(window->SelectedBranch(), change.selected) << change.name;
        // Tells something chiefly for the project page, where the row read Hospital before the
        // undo.
        EXPECT_EQ(TreeTexts()[1], "Project name: School") << change.name;

        Trigger("actRedo");
        EXPECT_EQ(Content(window->Project()), changed) << change.name;
        EXPECT_TRUE(window->Project().Modified) << change.name;
        EXPECT_EQ(Title(), SavedTitle() + "*") << change.name;
        EXPECT_FALSE(Enabled("actRedo")) << change.name;
        EXPECT_EQ(ItemText("menuitemUndo"), std::string("Undo ") + change.step) << change.name;
    }
}

// The order saved is B, A, C. Undo gives A, B, C, which is the opened project but no longer the
// one on disk, so it counts as modified; redo returns to the saved order and clears the mark.
TEST_F(UndoRedoTest, UndoingPastTheSaveIsAChangeOfTheSavedProject) {
    OpenSchool();
    Select(1);
    Trigger("actMoveBranchDown");
    // Called directly and not through Trigger, because its result tells whether the save worked.
    ASSERT_TRUE(window->actSaveExecute());
    EXPECT_EQ(Title(), SavedTitle());
    Trigger("actUndo");
    EXPECT_EQ(window->Project().Branches[1].Name, u"Riser A");
    EXPECT_TRUE(window->Project().Modified);
    EXPECT_EQ(Title(), SavedTitle() + "*");
    EXPECT_TRUE(Enabled("actSave"));
    Trigger("actRedo");
    EXPECT_FALSE(window->Project().Modified);
    EXPECT_EQ(Title(), SavedTitle());
}

TEST_F(UndoRedoTest, UndoWaitsWhileAPageHasUnconfirmedEdits) {
    OpenSchool();
    Select(2);
    Trigger("actMoveBranchUp");
    ASSERT_TRUE(Enabled("actUndo"));
    // Typed but not confirmed. From here until OK or Cancel the page and the project differ, and
    // an undo would change the project beneath the typed text.
    Child<QLineEdit>("editBranchName")->setText("Typed");
    EXPECT_FALSE(Enabled("actUndo"));
    Trigger("actUndo");
    // The move put Riser B in slot 1. Had the undo run, Riser A would be back there.
    EXPECT_EQ(window->Project().Branches[1].Name, u"Riser B");
    Child<QPushButton>("diaBrCancel")->click();
    EXPECT_TRUE(Enabled("actUndo"));
}

// Adding changes the project before the page is confirmed, so Cancel has to take the branch out
// again and clear the mark.
TEST_F(UndoRedoTest, ABranchAddedAndCancelledLeavesNothingToUndoOrRedo) {
    OpenSchool();
    Select(1);
    Trigger("actAddBranch");
    EXPECT_TRUE(window->Project().Modified);
    Child<QPushButton>("diaBrCancel")->click();
    EXPECT_EQ(window->Project().Branch_Count, 3);
    EXPECT_FALSE(Enabled("actUndo"));
    // Taking the branch out by an ordinary undo would leave a step to redo; a cancelled addition
    // must not be brought back that way.
    EXPECT_FALSE(Enabled("actRedo"));
    EXPECT_FALSE(window->Project().Modified);
    EXPECT_EQ(Title(), SavedTitle());
}

TEST_F(UndoRedoTest, NewAndOpenStartANewHistory) {
    for (const char* command : {"actNewPrj", "actOpenPrjFile"}) {
        // A file name queued for one command and not used by it must not be handed to the next
        // round.
        dialogs.fileNames.clear();
        OpenSchool();
        Select(1);
        Trigger("actMoveBranchDown");
        dialogs.answers.push_back(false); // do not save
        dialogs.fileNames.push_back(path);
        Trigger(command);
        EXPECT_FALSE(Enabled("actUndo")) << command;
        // With no step left, the menu shows the bare word without a step's name.
        EXPECT_EQ(ItemText("menuitemUndo"), "Undo") << command;
        EXPECT_FALSE(window->Project().Modified) << command;
    }
}

TEST_F(UndoRedoTest, TheEditMenuShowsEveryKeyAndTheKeysUndoAndRedo) {
    OpenSchool();
    const std::pair<const char*, const char*> keys[] = {
        {"menuitemUndo", "Ctrl+Z"},          {"menuitemRedo", "Ctrl+Shift+Z, Ctrl+Y"},
        {"menuitemAddBranch2", "Ctrl+A"},    {"menuitemDeleteBranch2", "Del"},
        {"menuitemMoveBranchUp2", "Ctrl+U"}, {"menuitemMoveBranchDown2", "Ctrl+D"},
    };
    for (const auto& [item, key] : keys) {
        QStringList shown;
        // toString() gives the portable names by default, so the expected texts hold on each
        // platform. The order counts too: for redo Ctrl+Shift+Z comes first.
        for (const QKeySequence& sequence : Child<QAction>(item)->shortcuts())
            shown << sequence.toString();
        EXPECT_EQ(shown.join(", ").toStdString(), key) << item;
    }
    // The keys act from the tree, as the user presses them.
    window->activateWindow();
    // Shortcuts only act in the active window, so the keys have to wait until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* tree = Child<QTreeWidget>("treeviewProject");
    tree->setFocus();
    Select(1);
    // Riser A is followed through the keys: Ctrl+D moves it to slot 2, Ctrl+Z back to 1, Ctrl+Y to
    // 2 again. The last pair undoes and redoes once more, this time with Ctrl+Shift+Z.
    QTest::keyClick(tree, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(window->Project().Branches[2].Name, u"Riser A");
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Project().Branches[1].Name, u"Riser A");
    QTest::keyClick(tree, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->Project().Branches[2].Name, u"Riser A");
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->Project().Branches[2].Name, u"Riser A");
}

TEST_F(UndoRedoTest, TheDeleteKeyInTheTreeDeletesTheSelectedBranchAfterItsQuestion) {
    OpenSchool();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* tree = Child<QTreeWidget>("treeviewProject");
    tree->setFocus();
    Select(2);
    // The first press is refused and the second agreed to, so one run shows both that the question
    // is heeded and that the key deletes.
    dialogs.answers = {false, true};
    QTest::keyClick(tree, Qt::Key_Delete);
    ASSERT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_EQ(ToUtf8(dialogs.CallsOf(Kind::Question)[0].text), "Do you agree?\nBranch 2: Riser B");
    EXPECT_EQ(window->Project().Branch_Count, 3);
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(window->Project().Branch_Count, 2);
    EXPECT_EQ(window->Project().Branches[2].Name, u"Riser C");
    // In a field the key deletes a character, never the branch.
    auto* name = Child<QLineEdit>("editBranchName");
    name->setFocus();
    name->setCursorPosition(0);
    QTest::keyClick(name, Qt::Key_Delete);
    // Riser C moved up into slot 2 and is now on the page. Its first letter goes and the count
    // stays at 2.
    EXPECT_EQ(name->text().toStdString(), "iser C");
    EXPECT_EQ(window->Project().Branch_Count, 2);
}

} // namespace
} // namespace tarvio::gui::test
