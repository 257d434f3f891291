/*
 * Drives the project and branch pages of the main window as a user would and checks what reaches
 * the project model, the tree, the report and the export. Each test calls Start, and all but one
 * then load the same two-branch project through OpenSchool. Changing a field starts a pending edit
 * that locks the other commands. Ok checks the fields and either stores them all or reports one
 * and stores nothing, while Cancel goes back to the model. The model holds base units and the
 * fields show display units, so many expectations pair the two. Messages add up over a test, so an
 * unchanged count shows that a later Ok raised none.
 */
#include "core/output/project_export.h"
#include "core/output/project_report.h"
#include "gui/units/unit_selection_dialog.h"
#include "main_window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace tarvio::gui::test {
namespace {

// A project of two branches on catalogue valves: branch 1 on one with presettings 1 to 10,
// branch 2 on one without presetting.
class PropertyPagesTest : public MainWindowTest {
protected:
    // Needs Start first, as it opens the file in the existing window. The project goes through a
    // file instead of straight into the model, so the tests begin with a named, unmodified
    // project.
    void OpenSchool() {
        TProject project;
        project.Name = u"School";
        // Pascal in the model: 150000 shows as 150.0 in the unit the pages start with, and as
        // 1.500 once bar is chosen.
        project.Input_Pressure = 150000;
        // The count is raised before it is used as index, so branches are numbered from 1. Slot 0
        // belongs to the project's common valve.
        TBranch& first = project.Branches[++project.Branch_Count];
        first.Name = u"Riser A";
        first.Manufacturer = u"Calidor";
        first.Valve = u"CMV DN15.xml";
        first.Pressure = 20000;
        first.Close_Pressure = 30000;
        first.Request_Flow = 500; // shows 0.0 in m3/min
        // Inside the valve's range of 1 to 10, so Ok on this branch passes even though the
        // presetting below is not set.
        first.Init_Presetting = 2;
        first.Presetting = kPresettingNotSet;
        first.State = 7; // a state the list does not hold
        TBranch& second = project.Branches[++project.Branch_Count];
        second.Name = u"Riser B";
        second.Manufacturer = u"Brennvik";
        second.Valve = u"RTV fixed DN15.xml";
        second.Init_Presetting = kNoPresetting;
        path = scratch / "school.proj";
        // A failed assertion returns from this helper only; the calling test would carry on
        // without an opened project.
        ASSERT_TRUE(WriteProject(path, project));
        OpenThroughDialog(path);
    }

    // Selects branch n, counted from 1, by its tree item, which also brings its values to the
    // branch page.
    void SelectBranch(int n) {
        auto* tree = Child<QTreeWidget>("treeviewProject");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // The branch items are the last children of the root, behind the project's own lines. With
        // two branches, n = 1 gives childCount - 2, the last item but one, and n = 2 gives the
        // last.
        tree->setCurrentItem(root->child(root->childCount() - Project().Branch_Count + n - 1));
        // Called directly instead of waiting for a tree event, so the current item has to be set
        // before it.
        window->CmVyberPol();
        ASSERT_EQ(window->SelectedBranch(), n);
    }

    TProject& Project() { return window->Project(); }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    std::string Text(const char* name) { return Child<QLineEdit>(name)->text().toStdString(); }
    std::string LabelText(const char* name) { return Child<QLabel>(name)->text().toStdString(); }
    // Asks relative to the window, so the answer does not depend on the window itself being on
    // screen. A widget inside a hidden parent counts as not shown.
    bool Shown(const char* name) { return Child<QWidget>(name)->isVisibleTo(window.get()); }
    void Click(const char* button) { Child<QPushButton>(button)->click(); }
    // The focus widget of the window, not of the application, so it is known even while the window
    // is not active. Empty when no child has had the focus.
    std::string Focused() {
        return window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "";
    }
    // True only when the tree and every listed command are disabled together. A false result
    // therefore tells that at least one of them is enabled, not that all are.
    bool Locked() {
        return !Child<QTreeWidget>("treeviewProject")->isEnabled() && !Enabled("actNewPrj") &&
               !Enabled("actOpenPrjFile") && !Enabled("actSaveAs") && !Enabled("actAddBranch") &&
               !Enabled("actUnits") && !Enabled("actLanguage") &&
               !Child<QAction>("menuitemExit")->isEnabled();
    }

    // Set by OpenSchool and empty before it; also the file name expected in the window title.
    std::filesystem::path path;
};

TEST_F(PropertyPagesTest, AnEditOnTheProjectPageLocksTheWindowAndCancelRestores) {
    Start();
    OpenSchool();
    EXPECT_FALSE(Shown("diaSaveChangesPrj"));
    EXPECT_EQ(Text("editPrjInputPressure"), "150.0");
    Edit("editProjectName")->setText("Hospital");
    EXPECT_TRUE(Shown("diaSaveChangesPrj"));
    EXPECT_TRUE(Locked());
    Click("buttonCancel");
    EXPECT_FALSE(Shown("diaSaveChangesPrj"));
    EXPECT_FALSE(Locked());
    // Cancel fills the field from the model again, which the typed name never reached.
    EXPECT_EQ(Text("editProjectName"), "School");
    EXPECT_EQ(Project().Name, u"School");
    EXPECT_FALSE(Project().Modified);
}

// Follows one good Ok through all that it has to update: model, modified mark, title, tree and the
// page itself.
TEST_F(PropertyPagesTest, ProjectOkStoresInBaseUnitsAndMarksTheProjectModified) {
    Start();
    OpenSchool();
    Edit("editProjectName")->setText("Hospital, east wing and more");
    Edit("editPrjInputPressure")->setText("12.5");
    Child<QComboBox>("comboboxProjectState")->setCurrentIndex(2);
    Click("buttonOk");
    EXPECT_TRUE(Messages().empty());
    // The stored name ends after 22 characters: the 28 typed ones lose "d more". The tree and the
    // field below show the cut name too, so the page is filled again after storing.
    EXPECT_EQ(Project().Name, u"Hospital, east wing an");
    // 12.5 kPa times 1000 gives 12500 Pa; the tolerance allows for rounding in the conversion.
    EXPECT_NEAR(Project().Input_Pressure, 12500, 0.01);
    EXPECT_EQ(Project().State, 2);
    EXPECT_TRUE(Project().Modified);
    EXPECT_EQ(Title(), "Tarvio User Software - " + path.string() + "*");
    EXPECT_FALSE(Shown("diaSaveChangesPrj"));
    EXPECT_FALSE(Locked());
    EXPECT_EQ(TreeTexts()[1], "Project name: Hospital, east wing an");
    EXPECT_EQ(Text("editProjectName"), "Hospital, east wing an");
}

// The name is valid and only the pressure is not, so a name found in the model would mean that
// fields are stored before all of them are checked.
TEST_F(PropertyPagesTest, AFailedCheckNamesTheFieldAndStoresNothing) {
    Start();
    OpenSchool();
    Edit("editProjectName")->setText("Hospital");
    // Above the upper limit: 2500 kPa is 25 bar, and the range ends at 20 bar.
    Edit("editPrjInputPressure")->setText("2500");
    Click("buttonOk");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill valid pressure | Error"});
    EXPECT_EQ(Focused(), "editPrjInputPressure");
    EXPECT_EQ(Project().Name, u"School");
    // After a failed check the edit is still pending, so the user can correct the field or cancel.
    EXPECT_TRUE(Shown("diaSaveChangesPrj"));
    EXPECT_TRUE(Locked());
    Click("buttonCancel");
    EXPECT_EQ(Text("editProjectName"), "School");
    EXPECT_FALSE(Project().Modified);
}

// The limits come from the selected valve, here 1 to 10. The test first fails on 10.5 and then
// corrects that one field, with the typed flow still waiting on the page.
TEST_F(PropertyPagesTest, TheBranchPageChecksThePresettingAgainstTheValvesRange) {
    Start();
    OpenSchool();
    SelectBranch(1);
    EXPECT_EQ(LabelText("diaBranchPresettingHint"), "[ 1.00 to 10.00 ]");
    EXPECT_TRUE(Shown("editBranchPresetting"));
    Edit("editBranchRequestedFlow")->setText("1.5");
    Edit("editBranchPresetting")->setText("10.5");
    EXPECT_TRUE(Locked());
    Click("diaBrOk");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill valid presetting | Error"});
    EXPECT_EQ(Focused(), "editBranchPresetting");
    // The flow of 1.5 was valid but stays out of the model as long as the presetting fails.
    EXPECT_EQ(Project().Branches[1].Request_Flow, 500);
    // A comma is taken as decimal separator as well as a point.
    Edit("editBranchPresetting")->setText("7,5");
    Click("diaBrOk");
    EXPECT_EQ(Messages().size(), 1u);
    const TBranch& branch = Project().Branches[1];
    // 1.5 m3/min times 60 is 90 m3/h, which is 90000 in the model's l/h.
    EXPECT_NEAR(branch.Request_Flow, 90000, 0.1);
    EXPECT_EQ(branch.Presetting, 7.5);
    EXPECT_TRUE(Project().Modified);
    EXPECT_FALSE(Shown("diaSaveChangesBranch"));
    EXPECT_FALSE(Locked());
}

// Ok must not read back a field that the user did not touch, because the shown text can hold less
// than the model does. Branch 1 has three such values: a rounded flow, an empty presetting and a
// state without a list entry.
TEST_F(PropertyPagesTest, FieldsLeftAsFilledKeepTheModelsValues) {
    Start();
    OpenSchool();
    SelectBranch(1);
    EXPECT_EQ(Text("editBranchRequestedFlow"), "0.0");
    EXPECT_EQ(Child<QComboBox>("comboboxBranchState")->currentIndex(), -1);
    Edit("editBranchName")->setText("Riser A1");
    Click("diaBrOk");
    const TBranch& branch = Project().Branches[1];
    EXPECT_EQ(branch.Name, u"Riser A1");
    // Reading the shown "0.0" back would have turned 500 l/h into 0.
    EXPECT_EQ(branch.Request_Flow, 500);
    EXPECT_EQ(branch.Presetting, kPresettingNotSet);
    // The list shows no entry for state 7, and its index of -1 must not replace the state.
    EXPECT_EQ(branch.State, 7);

    SelectBranch(2);
    EXPECT_FALSE(Shown("editBranchPresetting"));
    EXPECT_FALSE(Shown("editBranchInitialPresetting"));
    Edit("editBranchDate")->setText("3.4.2024 14:05");
    Click("diaBrOk");
    // The fields are hidden for this valve, so Ok stores the not-set value in place of the
    // kNoPresetting given by OpenSchool.
    EXPECT_EQ(Project().Branches[2].Init_Presetting, kPresettingNotSet);
    // The date is brought into one form: day and month get two digits and the time is dropped.
    EXPECT_EQ(Project().Branches[2].Date, u"03.04.2024");
    EXPECT_TRUE(Messages().empty());
}

// Sets a limit to the rule that untouched fields keep their values: once the valve changes, an
// initial presetting that was never typed has to fit the new valve's range.
TEST_F(PropertyPagesTest, ChangingTheTypeChecksTheUntouchedPresettingOnTheNewValve) {
    Start();
    OpenSchool();
    SelectBranch(2);
    Choose("comboboxBranchManufacturer", "Calidor");
    Choose("comboboxBranchType", "CMV DN20");
    EXPECT_TRUE(Shown("editBranchInitialPresetting"));
    Click("diaBrOk");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill valid presetting | Error"});
    EXPECT_EQ(Focused(), "editBranchInitialPresetting");
    // The new manufacturer was chosen on the page, but the failed presetting keeps the whole
    // branch as it was.
    EXPECT_EQ(Project().Branches[2].Manufacturer, u"Brennvik");
    Edit("editBranchInitialPresetting")->setText("4");
    Click("diaBrOk");
    EXPECT_EQ(Project().Branches[2].Manufacturer, u"Calidor");
    EXPECT_EQ(Project().Branches[2].Valve, u"CMV DN20.xml");
    // True for a valve with presettings and a value in range. The valves without presetting and
    // with a Kv value leave it false in the tests below.
    EXPECT_TRUE(Project().Branches[2].ValveOk);
}

TEST_F(PropertyPagesTest, TheCommonValveShowsItsFieldsAndAsksForAMaker) {
    Start();
    OpenSchool();
    EXPECT_FALSE(Shown("comboboxPrjManufacturer"));
    // Clicked rather than set, so the check box reports a user action, which starts the pending
    // edit.
    Child<QCheckBox>("checkboxPrjCommonValve")->click();
    EXPECT_TRUE(Shown("comboboxPrjManufacturer"));
    EXPECT_TRUE(Shown("diaSaveChangesPrj"));
    Click("buttonOk");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please select manufacturer | Error"});
    EXPECT_EQ(Focused(), "comboboxPrjManufacturer");
    Choose("comboboxPrjManufacturer", "Calidor");
    Choose("comboboxPrjType", "CMV DN25");
    EXPECT_EQ(LabelText("labelPrjPresettingHint"), "[ 1.00 to 10.00 ]");
    Edit("editPrjInitPresetting")->setText("3");
    Click("buttonOk");
    // Still the one message about the manufacturer, so the second Ok passed.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Project().Use_Main_Valve);
    // The common valve is stored in slot 0, ahead of the real branches, and is not part of
    // Branch_Count.
    EXPECT_EQ(Project().Branches[0].Valve, u"CMV DN25.xml");
    EXPECT_EQ(TreeTexts()[4], "Common valve");
}

// A change of units has to reach texts, captions, range hints and tree lines alike, also on the
// branch page while the project page is in front. The model stays in base units.
TEST_F(PropertyPagesTest, TheUnitCommandRefreshesTreeAndPages) {
    Start();
    OpenSchool();
    auto* units = new TFUnitSel(window.get());
    window->AttachUnitDialog(units);
    // Queued before the command is triggered, since the dialog runs inside the trigger. The
    // function plays the user, and returning true accepts the dialog.
    dialogs.modals.push_back([](QDialog& shown) {
        // The cast relies on the dialog attached above being the one that the command shows.
        auto& dialog = static_cast<TFUnitSel&>(shown);
        // Entry 5 is bar in the pressure list and l/h in the flow list, as the captions below
        // show.
        dialog.findChild<QComboBox*>("diaPressureUnit")->setCurrentIndex(5);
        dialog.findChild<QComboBox*>("diaFlowUnit")->setCurrentIndex(5);
        return true;
    });
    Trigger("actUnits");
    EXPECT_EQ(Child<QTabWidget>("PageEdit")->currentWidget()->objectName(), "TabPrj");
    EXPECT_EQ(Text("editPrjInputPressure"), "1.500");
    EXPECT_EQ(LabelText("labelPrjInputPressure"), "Input pressure [bar]");
    EXPECT_EQ(LabelText("labelPrjInputPressureHint"), "[ -2.000 to 20.000 ]");
    // 20000 Pa of branch 1, divided by 100000.
    EXPECT_EQ(Text("editBranchPressure"), "0.200");
    // The flow that showed as 0.0 in m3/min is now seen in full, since l/h is the unit of the
    // model.
    EXPECT_EQ(Text("editBranchRequestedFlow"), "500");
    EXPECT_EQ(LabelText("labelBranchReqFlow"), "Requsted flow [l/h]");
    EXPECT_EQ(LabelText("diaBranchRealFlowHint"), "[ 0 to 10000000 ]");
    EXPECT_EQ(LabelText("Label2"), "[ -2.000 to 20.000 ]");
    const auto tree = TreeTexts();
    EXPECT_NE(std::find(tree.begin(), tree.end(), "Pressure: 0.200 bar"), tree.end());
}

// The new branch enters the model at once and the page starts with a pending edit, although
// nothing was typed. Cancel therefore has to take the branch out again, not just refill the page.
TEST_F(PropertyPagesTest, AddBranchWaitsForItsNameAndCancelRemovesIt) {
    Start();
    OpenSchool();
    SelectBranch(1);
    Trigger("actAddBranch");
    EXPECT_EQ(Project().Branch_Count, 3);
    EXPECT_EQ(Text("editBranchName"), "");
    EXPECT_EQ(Focused(), "editBranchName");
    EXPECT_TRUE(Shown("diaSaveChangesBranch"));
    EXPECT_TRUE(Locked());
    Click("diaBrOk");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill name | Error"});
    EXPECT_EQ(Focused(), "editBranchName");
    Click("diaBrCancel");
    EXPECT_EQ(Project().Branch_Count, 2);
    // The new branch had been put behind branch 1, in slot 2; removing it leaves Riser B there.
    EXPECT_EQ(Project().Branches[2].Name, u"Riser B");
    // 0 means that no branch is selected, and the project page comes to the front.
    EXPECT_EQ(window->SelectedBranch(), 0);
    EXPECT_EQ(Child<QTabWidget>("PageEdit")->currentWidget()->objectName(), "TabPrj");
    EXPECT_FALSE(Locked());
}

// Gives branch 1 values unlike those of a new branch, so anything left over on the page from the
// branch shown before would be noticed.
TEST_F(PropertyPagesTest, AddInAnOpenedProjectShowsAndStoresTheBranchAsInitialised) {
    Start();
    OpenSchool();
    // Written straight into the model, so the branch has to be selected afterwards for the page to
    // show the values.
    TBranch& first = Project().Branches[1];
    first.State = 2;
    first.Init_Flow = 400;
    first.Flow = 450;
    first.Presetting = 2.48;
    first.Date = u"03.05.2024";
    SelectBranch(1);
    // Confirms that the page really holds the old branch's values before the add; without it the
    // zeros below would prove little.
    ASSERT_EQ(Child<QComboBox>("comboboxBranchState")->currentText(), "Balanced branch");
    ASSERT_EQ(Text("editBranchPressure"), "20.0");
    Trigger("actAddBranch");
    ASSERT_EQ(window->SelectedBranch(), 2);
    EXPECT_EQ(Focused(), "editBranchName");
    EXPECT_EQ(Text("editBranchName"), "");
    EXPECT_EQ(Child<QComboBox>("comboboxBranchState")->currentText(), "New branch");
    for (const char* zero : {"editBranchPressure", "editBranchDisposalPressure",
                             "editBranchRequestedFlow", "editBranchInitialFlow", "editBranchFlow"})
        EXPECT_EQ(Text(zero), "0.0") << zero;
    EXPECT_EQ(Text("editBranchDate"), "");
    // The valve of the branch before, its presetting brought into the range [1, 10].
    EXPECT_EQ(Child<QComboBox>("comboboxBranchManufacturer")->currentText(), "Calidor");
    EXPECT_EQ(Child<QComboBox>("comboboxBranchType")->currentText(), "CMV DN15");
    EXPECT_EQ(Text("editBranchInitialPresetting"), "1.00");
    // A presetting that is not set shows as an empty field, not as a number.
    EXPECT_EQ(Text("editBranchPresetting"), "");
    EXPECT_EQ(LabelText("diaBranchPresettingHint"), "[ 1.00 to 10.00 ]");

    Edit("editBranchName")->setText("Riser A2");
    Click("diaBrOk");
    EXPECT_TRUE(Messages().empty());
    TBranch expected;
    // The expected branch is built by the same initialisation and differs only in the typed name
    // and the valve mark set on Ok. Comparing whole branches also covers the fields that the page
    // does not show.
    InitialiseBranch(expected, {u"Calidor", u"CMV DN15.xml", 1});
    expected.Name = u"Riser A2";
    expected.ValveOk = true;
    EXPECT_EQ(Project().Branches[2], expected);
    EXPECT_EQ(Project().Branches[1].Name, u"Riser A");
    EXPECT_EQ(Project().Branch_Count, 3);
}

// With no earlier branch to take a valve from, both lists start without a selection. Repeated Ok
// clicks then walk through the checks in their order: manufacturer, type, initial presetting.
TEST_F(PropertyPagesTest, AddInANewProjectShowsNoValveUntilOneIsChosen) {
    Start();
    Trigger("actAddBranch");
    ASSERT_EQ(window->SelectedBranch(), 1);
    auto* makers = Child<QComboBox>("comboboxBranchManufacturer");
    auto* types = Child<QComboBox>("comboboxBranchType");
    EXPECT_EQ(makers->currentIndex(), -1);
    EXPECT_EQ(types->currentIndex(), -1);
    // The list is filled; it just has no entry selected.
    EXPECT_GT(makers->count(), 0);
    for (const char* hidden : {"editBranchInitialPresetting", "diaBranchInitialPresettingHint",
                               "editBranchPresetting", "diaBranchPresettingHint"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    Edit("editBranchName")->setText("Riser 1");
    Click("diaBrOk");
    EXPECT_EQ(Focused(), "comboboxBranchManufacturer");
    Choose("comboboxBranchManufacturer", "Calidor");
    // The manufacturer alone gives no range, so the presetting fields wait for the type.
    EXPECT_FALSE(Shown("editBranchPresetting"));
    Click("diaBrOk");
    EXPECT_EQ(Focused(), "comboboxBranchType");
    // Two failed checks later, not even the valid name has been stored.
    EXPECT_EQ(Project().Branches[1].Name, u"");
    EXPECT_EQ(Project().Branches[1].Manufacturer, u"");

    Choose("comboboxBranchType", "CMV DN15");
    EXPECT_TRUE(Shown("editBranchInitialPresetting"));
    EXPECT_EQ(LabelText("diaBranchInitialPresettingHint"), "[ 1.00 to 10.00 ]");
    // The initialised presetting, shown, is not one of this valve.
    Click("diaBrOk");
    EXPECT_EQ(Focused(), "editBranchInitialPresetting");
    Edit("editBranchInitialPresetting")->setText("2");
    Click("diaBrOk");
    // One message for each failed Ok, in order, and none from the last one.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Select manufacturer | Error", "Select type | Error",
                                        "Please fill valid presetting | Error"}));
    const TBranch& added = Project().Branches[1];
    EXPECT_EQ(added.Name, u"Riser 1");
    EXPECT_EQ(added.Manufacturer, u"Calidor");
    EXPECT_EQ(added.Valve, u"CMV DN15.xml");
    EXPECT_EQ(added.Init_Presetting, 2);
    // The presetting was left empty, which passes and is stored as not set; only the initial
    // presetting is demanded.
    EXPECT_EQ(added.Presetting, kPresettingNotSet);
    EXPECT_FALSE(Shown("diaSaveChangesBranch"));
}

TEST_F(PropertyPagesTest, AValveWithoutPresettingStoresNotSetForItsHiddenFields) {
    Start();
    OpenSchool();
    // Real values in both fields, so the test can tell whether the old valve's numbers survive
    // behind the hidden fields.
    Project().Branches[1].Init_Presetting = 3;
    Project().Branches[1].Presetting = 2.48;
    SelectBranch(1);
    ASSERT_EQ(Text("editBranchPresetting"), "2.48");
    Choose("comboboxBranchManufacturer", "Brennvik");
    Choose("comboboxBranchType", "RTV fixed DN15");
    EXPECT_FALSE(Shown("editBranchInitialPresetting"));
    EXPECT_FALSE(Shown("editBranchPresetting"));
    Click("diaBrOk");
    // Added after it, on the same valve: the fields still hidden.
    Trigger("actAddBranch");
    Edit("editBranchName")->setText("Riser A2");
    Click("diaBrOk");
    EXPECT_TRUE(Messages().empty());
    // Branch 1 was changed to this valve and branch 2 was created on it; both ways must end in the
    // same values.
    for (int n : {1, 2}) {
        const TBranch& branch = Project().Branches[n];
        EXPECT_EQ(branch.Valve, u"RTV fixed DN15.xml") << n;
        EXPECT_EQ(branch.Init_Presetting, kPresettingNotSet) << n;
        EXPECT_EQ(branch.Presetting, kPresettingNotSet) << n;
        EXPECT_FALSE(branch.ValveOk) << n;
    }
    const auto report = ProjectReport(Project(), u"").Lines();
    // The line with both columns blank appears for the two branches confirmed above. Riser B, now
    // third and not confirmed here, does not add another.
    EXPECT_EQ(std::count(report.begin(), report.end(),
                         u"Initial presetting   :                   "
                         u"Presetting           :                   "),
              2);
}

// For such a valve the presetting field holds the Kv value itself, so caption, accessible name,
// range, report and export all have to speak of Kv, while the initial presetting has no use and is
// hidden.
TEST_F(PropertyPagesTest, AValveGivenByItsKvTakesItsKvInTheCaptionedPresettingField) {
    Start();
    OpenSchool();
    SelectBranch(2);
    Choose("comboboxBranchManufacturer", "Velmora");
    Choose("comboboxBranchType", "Kv direct");
    EXPECT_FALSE(Shown("editBranchInitialPresetting"));
    EXPECT_TRUE(Shown("editBranchPresetting"));
    EXPECT_EQ(LabelText("labelBranchPreset"), "Kv [m3/h]");
    // The name read out by a screen reader has to follow the changed caption.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Edit("editBranchPresetting"))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Kv [m3/h]");
    EXPECT_EQ(LabelText("diaBranchPresettingHint"), "[ 0.01 to 500.00 ]");
    Edit("editBranchPresetting")->setText("2,5");
    Click("diaBrOk");
    EXPECT_TRUE(Messages().empty());
    const TBranch& branch = Project().Branches[2];
    EXPECT_EQ(branch.Presetting, 2.5);
    EXPECT_EQ(branch.Init_Presetting, kPresettingNotSet);
    // Marks that the number in Presetting is a Kv value; the number alone could be taken for a
    // presetting.
    EXPECT_TRUE(branch.KvInPresetting);
    EXPECT_FALSE(branch.ValveOk);
    // After storing, the typed "2,5" is written again with a point and two decimals.
    EXPECT_EQ(Text("editBranchPresetting"), "2.50");

    const auto report = ProjectReport(Project(), u"").Lines();
    EXPECT_NE(std::find(report.begin(), report.end(),
                        u"Initial presetting   :                   "
                        u"Kv [m3/h]            : 2.50              "),
              report.end());
    EXPECT_EQ(ProjectExportTable(Project()).Cell(10, 5), u"Kv [m3/h]: 2.50");
    // A valve with presetting captions its field so again.
    SelectBranch(1);
    EXPECT_EQ(LabelText("labelBranchPreset"), "Presetting");
    EXPECT_TRUE(Shown("editBranchInitialPresetting"));
}

TEST_F(PropertyPagesTest, TheCloseBoxAsksToConfirmAPendingEdit) {
    Start();
    OpenSchool();
    // An empty name fails the check, so confirming the edit cannot succeed and the window has to
    // stay open.
    Edit("editProjectName")->setText("");
    // Yes takes the same way as Ok, so the failed check stops the closing.
    dialogs.answers = {true};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(ToUtf8(dialogs.CallsOf(Kind::Question)[0].text), "Confirm changes ?");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill name | Error"});
    EXPECT_TRUE(Shown("diaSaveChangesPrj"));

    // No gives the edit up, which leaves an unmodified project, and the window closes.
    dialogs.answers = {false};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Project().Name, u"School");
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 2u); // not modified: no save prompt
}

// Checks the ties from both ends: a label with a buddy must give that field its accessible name,
// and each field in the list must have such a label. The first loop alone would pass over a field
// that no label points to.
TEST_F(PropertyPagesTest, EveryFieldIsTiedToItsLabel) {
    Start();
    OpenSchool();
    SelectBranch(1);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        // Labels without a buddy are hints or plain text. Combo boxes are left to the second loop,
        // which checks the tie but not the name.
        if (field == nullptr || qobject_cast<QComboBox*>(field) != nullptr)
            continue;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
                  label->text())
            << field->objectName().toStdString();
    }
    for (const char* name : {"editProjectName",
                             "editPrjDate",
                             "editPrjInputPressure",
                             "checkboxPrjCommonValve",
                             "editPrjInitPresetting",
                             "editPrjPresetting",
                             "comboboxProjectState",
                             "comboboxPrjManufacturer",
                             "comboboxPrjType",
                             "editBranchName",
                             "comboboxBranchState",
                             "comboboxBranchManufacturer",
                             "comboboxBranchType",
                             "editBranchPressure",
                             "editBranchDisposalPressure",
                             "editBranchRequestedFlow",
                             "editBranchInitialFlow",
                             "editBranchFlow",
                             "editBranchInitialPresetting",
                             "editBranchPresetting",
                             "editBranchDate"}) {
        QWidget* field = Child<QWidget>(name);
        const auto labels = window->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [field](QLabel* label) {
            return label->buddy() == field;
        })) << name;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QPushButton>("diaBrOk"))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Ok");
}

} // namespace
} // namespace tarvio::gui::test
