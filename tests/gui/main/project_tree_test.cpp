/*
 * Sends mouse and key events to the project tree and triggers the branch commands, then checks
 * that the selected slot, the status text, the shown page and the enabled commands agree. Slot 0
 * means the project itself and the branches count from 1. Without a common valve the first branch
 * is child 3 of the root, so branch n is found at Group(n + 2). Commands that change the project
 * rebuild the tree, so nodes are looked up again after a command instead of being kept.
 */
#include "gui/platform/qt_text.h"
#include "gui/units/unit_selection_dialog.h"
#include "main_window_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace tarvio::gui::test {
namespace {

// Clicks a node as the user does, through the tree's viewport.
void Click(QTreeWidget* tree, QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton) {
    // The item must be in view before its rectangle is taken, as a row hidden under a collapsed
    // parent has none.
    tree->scrollToItem(item);
    // The rectangle is in viewport coordinates, which is why the events below go to the viewport
    // and not to the tree.
    const QPoint centre = tree->visualItemRect(item).center();
    const QPoint global = tree->viewport()->mapToGlobal(centre);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &event);
    }
}

void Key(QWidget* widget, int key) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Delivered straight to the widget, so the test does not depend on the window being active
        // or the widget having the focus.
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

class ProjectTreeTest : public MainWindowTest {
protected:
    QTreeWidget* Tree() { return Child<QTreeWidget>("treeviewProject"); }
    // Counts every child of the root, not just the branches, so the number is not a branch number.
    QTreeWidgetItem* Group(int n) { return Tree()->topLevelItem(0)->child(n); }
    std::string ActivePage() {
        return Child<QTabWidget>("PageEdit")->currentWidget()->objectName().toStdString();
    }
    std::vector<std::u16string> BranchNames() {
        std::vector<std::u16string> names;
        // Starts at 1 to leave out slot 0, which is not a branch, and includes Branch_Count
        // itself.
        for (int32_t n = 1; n <= window->Project().Branch_Count; ++n)
            names.push_back(window->Project().Branches[n].Name);
        return names;
    }
    void OpenBranches(std::vector<std::u16string> names, bool commonValve = false) {
        OpenThroughDialog(ProjectFile("school.proj", std::move(names), commonValve));
    }
};

TEST_F(ProjectTreeTest, AClickOnTheSecondBranchsFlowLineSelectsIt) {
    Start();
    OpenBranches({u"Riser A", u"Riser B"});
    // The second branch without a common valve: 2 + 2 = 4.
    QTreeWidgetItem* second = Group(4);
    ASSERT_EQ(second->text(0).toStdString(), "Branch: Riser B (New branch)");
    second->setExpanded(true);
    // The click lands on a line inside the branch, which must select the branch that the line
    // belongs to.
    Click(Tree(), second->child(6));
    ASSERT_EQ(Tree()->currentItem()->text(0).toStdString(), "Flow: 0.0 m3/min");
    EXPECT_EQ(window->SelectedBranch(), 2);
    EXPECT_EQ(Status(), "Branch selected 2/2");
    EXPECT_EQ(ActivePage(), "TabBranch");
    EXPECT_TRUE(Enabled("actDeleteBranch"));
    // Branch 2 of 2 can move up but has nothing below it to change places with.
    EXPECT_TRUE(Enabled("actMoveBranchUp"));
    EXPECT_FALSE(Enabled("actMoveBranchDown"));
}

TEST_F(ProjectTreeTest, TheHighlightedNodeIsTheSelectionWhetherReachedByKeysOrTheRightButton) {
    Start();
    OpenBranches({u"a", u"b", u"c"});
    Click(Tree(), Group(3));
    ASSERT_EQ(window->SelectedBranch(), 1);
    // The branch nodes are collapsed, so one step down goes from branch 1 to branch 2 and not to a
    // line inside branch 1.
    Key(Tree(), Qt::Key_Down);
    EXPECT_EQ(window->SelectedBranch(), 2);
    EXPECT_EQ(Status(), "Branch selected 2/3");

    // The popup's commands act on the node it was opened on.
    const QPoint centre = Tree()->visualItemRect(Group(5)).center();
    Click(Tree(), Group(5), Qt::RightButton);
    // A mouse press sent by hand does not bring a context menu event with it, so that event is
    // sent separately at the same point.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, centre,
                           Tree()->viewport()->mapToGlobal(centre));
    QApplication::sendEvent(Tree()->viewport(), &menu);
    Child<QMenu>("PopupMenu1")->close();
    EXPECT_EQ(window->SelectedBranch(), 3);
    EXPECT_EQ(Tree()->currentItem(), Group(5));
    EXPECT_EQ(ActivePage(), "TabBranch");
}

TEST_F(ProjectTreeTest, EveryRebuildHighlightsTheSelectionWithoutOpeningIt) {
    Start();
    OpenBranches({u"a", u"b", u"c"});
    EXPECT_EQ(Tree()->currentItem(), Tree()->topLevelItem(0));
    EXPECT_EQ(Status(), "Project opened");
    Click(Tree(), Group(4));
    // Used by the delete step, the only one of the four that asks.
    dialogs.answers = {true};
    struct Step {
        const char* command;
        int group; // the child of the root that shows the selection
        const char* status;
    };
    // The steps build on each other, starting from b in slot 2 of a, b, c. Up puts b in slot 1 and
    // Down returns it to 2. Delete leaves a, c with c selected as 2 of 2, and Add inserts after it
    // as 3 of 3, which is Group(5).
    for (const Step& step : {Step{"actMoveBranchUp", 3, "Branch selected 1/3"},
                             Step{"actMoveBranchDown", 4, "Branch selected 2/3"},
                             Step{"actDeleteBranch", 4, "Branch selected 2/2"},
                             Step{"actAddBranch", 5, "Branch selected 3/3"}}) {
        Trigger(step.command);
        ASSERT_NE(Tree()->currentItem(), nullptr) << step.command;
        EXPECT_EQ(Tree()->currentItem(), Group(step.group)) << step.command;
        EXPECT_TRUE(Tree()->currentItem()->isSelected()) << step.command;
        EXPECT_FALSE(Tree()->currentItem()->isExpanded()) << step.command;
        EXPECT_EQ(Status(), step.status) << step.command;
    }
    // Cancel takes the added branch out again and falls back to the project, so a and c remain for
    // the next part.
    Child<QPushButton>("diaBrCancel")->click();
    EXPECT_EQ(Tree()->currentItem(), Tree()->topLevelItem(0));

    // The next key goes on from the highlighted branch, not from the project.
    Click(Tree(), Group(4));
    Trigger("actMoveBranchUp");
    // After the move c is in slot 1, so one step down must reach slot 2. Had the rebuild left the
    // root as the current node, the key would have landed on the root's first child, which is no
    // branch.
    Key(Tree(), Qt::Key_Down);
    EXPECT_EQ(window->SelectedBranch(), 2);
    EXPECT_EQ(Status(), "Branch selected 2/2");
}

TEST_F(ProjectTreeTest, ALongBranchNameIsShownWholeAndAShortOneHighlightedAcrossTheTree) {
    const std::u16string name = u"Boiler room north riser, floor 3 left wing, radiators 1 to 12";
    Start();
    Tree()->resize(300, 400);
    OpenBranches({u"a"});
    // A short name must not leave the column narrower than the tree, or the highlight would stop
    // before the right edge.
    EXPECT_GE(Tree()->header()->sectionSize(0), Tree()->viewport()->width());
    OpenBranches({name});
    const QString text = Group(3)->text(0);
    ASSERT_TRUE(text.contains(ToQString(name)));
    // The width of the text itself is the lower limit here, so the name can be scrolled to but is
    // not cut off.
    EXPECT_GE(Tree()->header()->sectionSize(0), Tree()->fontMetrics().horizontalAdvance(text));
}

TEST_F(ProjectTreeTest, AClickOnTheCommonValveSelectsTheProject) {
    Start();
    // With a common valve its node takes the place of Group(3), where the first branch is
    // otherwise found.
    OpenBranches({u"Riser A"}, true);
    Click(Tree(), Group(3)->child(0));
    QTreeWidgetItem* common = Group(3);
    ASSERT_EQ(common->text(0).toStdString(), "Common valve");
    common->setExpanded(true);
    Click(Tree(), common->child(1));
    // The common valve is kept in slot 0, so any of its lines selects the project and leaves no
    // branch to delete.
    EXPECT_EQ(window->SelectedBranch(), 0);
    EXPECT_EQ(Status(), "Project selected");
    EXPECT_EQ(ActivePage(), "TabPrj");
    EXPECT_FALSE(Enabled("actDeleteBranch"));
}

TEST_F(ProjectTreeTest, AddInsertsAfterTheSelectedBranchAndRefusesTheHundredAndFirst) {
    Start();
    OpenBranches({u"a", u"b", u"c"});
    Click(Tree(), Group(4));
    ASSERT_EQ(window->SelectedBranch(), 2);
    Trigger("actAddBranch");
    // The new branch has an empty name and takes slot 3, right after the selected b, while c moves
    // on to slot 4.
    EXPECT_EQ(BranchNames(), (std::vector<std::u16string>{u"a", u"b", u"", u"c"}));
    EXPECT_EQ(window->SelectedBranch(), 3);
    EXPECT_EQ(ActivePage(), "TabBranch");
    EXPECT_TRUE(window->Project().Modified);
    // Cancelling a fresh branch removes it, closes the gap and selects the project.
    Child<QPushButton>("diaBrCancel")->click();
    EXPECT_EQ(BranchNames(), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_EQ(window->SelectedBranch(), 0);

    // The count is set directly instead of adding branches one by one; the command has only the
    // count to go by when it refuses.
    window->Project().Branch_Count = 100;
    Trigger("actAddBranch");
    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ToUtf8(messages[0].text), "Cannot add branch (maximum 100 branches)");
    EXPECT_EQ(ToUtf8(messages[0].caption), "Error");
    EXPECT_EQ(window->Project().Branch_Count, 100);
}

TEST_F(ProjectTreeTest, DeleteAsksAndShowsTheBranchBeforeTheLastOne) {
    Start();
    OpenBranches({u"a", u"b", u"c"});
    Click(Tree(), Group(5));
    // Answers are used in order: the first deletion is refused and must leave three branches, the
    // second goes through.
    dialogs.answers = {false, true};
    Trigger("actDeleteBranch");
    EXPECT_EQ(BranchNames().size(), 3u);
    Trigger("actDeleteBranch");
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(ToUtf8(questions[1].text), "Do you agree?\nBranch 3: c");
    EXPECT_EQ(ToUtf8(questions[1].caption), "Deleting branch");
    // Enter keeps the branch.
    EXPECT_EQ(questions[1].defaultAnswer, Dialogs::Answer::No);
    EXPECT_EQ(BranchNames(), (std::vector<std::u16string>{u"a", u"b"}));
    // The last slot is gone, so the selection steps back from 3 to 2. Deleting a branch with
    // another after it keeps the slot number instead.
    EXPECT_EQ(window->SelectedBranch(), 2);
    // The rebuilt tree reports the branch now selected.
    EXPECT_EQ(Status(), "Branch selected 2/2");
    EXPECT_EQ(ActivePage(), "TabBranch");
}

TEST_F(ProjectTreeTest, DeletingTheOnlyBranchShowsTheProjectPage) {
    Start();
    OpenBranches({u"a"});
    Click(Tree(), Group(3));
    dialogs.answers = {true};
    Trigger("actDeleteBranch");
    EXPECT_EQ(window->Project().Branch_Count, 0);
    // With no branch left the selection can only go back to slot 0, the project.
    EXPECT_EQ(window->SelectedBranch(), 0);
    EXPECT_EQ(ActivePage(), "TabPrj");
    EXPECT_FALSE(Enabled("actDeleteBranch"));
}

TEST_F(ProjectTreeTest, MovesFollowTheBranchAndStopAtBothEnds) {
    Start();
    OpenBranches({u"a", u"b", u"c"});
    Click(Tree(), Group(3));
    Trigger("actMoveBranchDown");
    EXPECT_EQ(BranchNames(), (std::vector<std::u16string>{u"b", u"a", u"c"}));
    // The selection stays with branch a, which is now in slot 2, and not with the slot it came
    // from.
    EXPECT_EQ(window->SelectedBranch(), 2);
    EXPECT_EQ(Status(), "Branch selected 2/3");
    Trigger("actMoveBranchUp");
    EXPECT_FALSE(Enabled("actMoveBranchUp"));
    // Called directly because the action is disabled at the top. The method must check the limit
    // itself, keep the order and report it in the status.
    window->actMoveBranchUpExecute(); // the first branch goes no higher
    EXPECT_EQ(BranchNames(), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_EQ(Status(), "Cannot move branch");
    EXPECT_EQ(Group(3)->text(0).toStdString(), "Branch: a (New branch)");
}

TEST_F(ProjectTreeTest, BranchCommandsNeverMoveSlotZeroWhateverTheMenuState) {
    Start();
    OpenBranches({u"a", u"b"});
    // After opening, the project is selected, so the commands start from slot 0. The name is a
    // marker that would turn up among the branches if slot 0 changed places with one.
    window->Project().Branches[0].Name = u"slot 0";
    // Enabled by force, as a stale menu would leave them.
    for (const char* name : {"actMoveBranchUp", "actMoveBranchDown", "actDeleteBranch"}) {
        Child<QAction>(name)->setEnabled(true);
        Trigger(name);
    }
    EXPECT_EQ(window->Project().Branches[0].Name, u"slot 0");
    EXPECT_EQ(BranchNames(), (std::vector<std::u16string>{u"a", u"b"}));
    // Delete must stop before it even asks.
    EXPECT_TRUE(dialogs.CallsOf(Kind::Question).empty());
}

TEST_F(ProjectTreeTest, ThePopupShortcutsActOnlyWhileTheTreeHasTheFocus) {
    Start();
    for (const char* name :
         {"menuitemAddBranch", "menuitemMoveBranchUp", "menuitemMoveBranchDown"}) {
        QAction* item = Child<QAction>(name);
        // A shortcut of this context works only while a widget holding the action has the focus,
        // so Ctrl+A still selects all text in an edit field. It also needs the action to be added
        // to the tree, which the next check covers.
        EXPECT_EQ(item->shortcutContext(), Qt::WidgetShortcut) << name;
        EXPECT_TRUE(Tree()->actions().contains(item)) << name;
    }
    EXPECT_EQ(Child<QAction>("menuitemAddBranch")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(Child<QAction>("menuitemMoveBranchUp")->shortcut(), QKeySequence("Ctrl+U"));
    EXPECT_EQ(Child<QAction>("menuitemMoveBranchDown")->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(Child<QAction>("menuitemSaveAsProject")->shortcut(), QKeySequence("Ctrl+Shift+S"));
}

TEST_F(ProjectTreeTest, AClickOnTheTabRowWhileTheProjectIsShownOffersANewBranch) {
    Start();
    OpenBranches({u"a"});
    QTabBar* tabs = Child<QTabWidget>("PageEdit")->tabBar();
    const QPoint inRow = tabs->tabRect(tabs->currentIndex()).center();
    const auto press = [&] {
        // The press alone must bring up the question; no release is sent.
        QMouseEvent event(QEvent::MouseButtonPress, inRow, tabs->mapToGlobal(inRow), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tabs, &event);
    };
    dialogs.answers = {false, true};
    press();
    EXPECT_EQ(window->Project().Branch_Count, 1);
    press();
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(ToUtf8(questions[0].text), "Add new branch?");
    EXPECT_EQ(ToUtf8(questions[0].caption), "Branches");
    // The project, slot 0, is selected, so inserting after it puts the new branch into slot 1,
    // ahead of a.
    EXPECT_EQ(BranchNames(), (std::vector<std::u16string>{u"", u"a"}));
    EXPECT_EQ(window->SelectedBranch(), 1);
}

TEST_F(ProjectTreeTest, TheUnitCommandRebuildsTheTreeInTheChosenUnits) {
    Start();
    TFUnitSel unitDialog(window.get());
    window->Attach({.unitDialog = &unitDialog});
    OpenBranches({u"a"});
    Click(Tree(), Group(3));
    // Runs in place of the user: it picks the units by list index and returns true, as if the
    // dialog had been confirmed.
    dialogs.modals.push_back([](QDialog& dialog) {
        dialog.findChild<QComboBox*>("diaFlowUnit")->setCurrentIndex(7);
        dialog.findChild<QComboBox*>("diaPressureUnit")->setCurrentIndex(5);
        return true;
    });
    Trigger("actUnits");
    EXPECT_EQ(CurrentFlow.unit, 7);
    EXPECT_EQ(CurrentPressure.unit, 5);
    EXPECT_EQ(window->CurrentSettings().flowUnit, 7);
    EXPECT_EQ(Group(3)->child(6)->text(0).toStdString(), "Flow: 0.00 gal/m");
    // Branch 1 was selected before the command; the change of units returns to the project.
    EXPECT_EQ(window->SelectedBranch(), 0);
    EXPECT_EQ(ActivePage(), "TabPrj");
    EXPECT_FALSE(Enabled("actDeleteBranch"));

    // Picks another unit but cancels, so the flow unit chosen before must stay in force.
    dialogs.modals.push_back([](QDialog& dialog) {
        dialog.findChild<QComboBox*>("diaFlowUnit")->setCurrentIndex(0);
        return false;
    });
    Trigger("actUnits");
    EXPECT_EQ(CurrentFlow.unit, 7);
}

} // namespace
} // namespace tarvio::gui::test
