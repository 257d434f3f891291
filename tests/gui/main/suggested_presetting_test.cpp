/*
 * Checks the field that suggests a presetting for a branch from its valve, pressure and requested
 * flow, and the button that takes the suggestion over. OpenRiser writes a one-branch project,
 * opens it and selects the branch; the tests then type or choose on the page and compare the field
 * with the stored branch. Values pass through two stages: the page changes at once, the project
 * only on OK, and Cancel puts the page back to the project's values.
 */
#include "main_window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace tarvio::gui::test {
namespace {

// One branch on a valve whose Kv is a line in its presetting (0.5 to 6), at 10 kPa and 300 l/h,
// with the page in kPa and l/h.
class SuggestedPresettingTest : public MainWindowTest {
protected:
    // The locale and units are set after Start() and before the project is opened, so the page is
    // filled with them. It has to stay void, because the ASSERT macros return from the function
    // they stand in.
    void OpenRiser(const UserLocale& userLocale = UserLocale{}) {
        Start();
        SetCurrentLocale(userLocale);
        CurrentPressure.unit = 2;
        CurrentFlow.unit = 5;
        TProject project;
        project.Name = u"School";
        // Branches count from 1: the increment comes first, so the new branch takes slot 1 and the
        // count becomes 1 as well.
        TBranch& branch = project.Branches[++project.Branch_Count];
        branch.Name = u"Riser A";
        branch.Manufacturer = u"Brennvik";
        // The branch keeps the valve by file name, while the type list on the page shows the same
        // valve as BV-L 1/2".
        branch.Valve = u"BV-L 1_2#.xml";
        branch.Pressure = 10000;
        branch.Request_Flow = 300;
        branch.Init_Presetting = 1;
        // Far from the suggested 2.18, so taking the suggestion over is a visible change.
        branch.Presetting = 4;
        const auto path = scratch / "school.proj";
        ASSERT_TRUE(WriteProject(path, project));
        OpenThroughDialog(path);
        auto* tree = Child<QTreeWidget>("treeviewProject");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // Branches follow the three project values among the root's children, so with a single
        // branch the last child is that branch.
        tree->setCurrentItem(root->child(root->childCount() - 1));
        window->CmVyberPol();
        ASSERT_EQ(window->SelectedBranch(), 1);
    }

    const TBranch& Branch() { return window->Project().Branches[1]; }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    std::string Line() { return Edit("editBranchSuggestedPresetting")->text().toStdString(); }
    QPushButton* Use() { return Child<QPushButton>("buttonBranchUsePresetting"); }
    // isVisibleTo asks whether the panel would show if the window did, so the answer does not hang
    // on the window being on screen.
    bool PanelShown() { return Child<QWidget>("diaSaveChangesBranch")->isVisibleTo(window.get()); }
};

TEST_F(SuggestedPresettingTest, IsAReadOnlyFieldNamedByItsLabel) {
    OpenRiser();
    auto* label = Child<QLabel>("labelBranchSuggestedPresetting");
    EXPECT_EQ(label->text().toStdString(), "Suggested presetting");
    EXPECT_EQ(label->buddy(), Edit("editBranchSuggestedPresetting"));
    // Qt takes the accessible name of a field without one of its own from the label whose buddy it
    // is, so losing the buddy would lose this name too.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Edit("editBranchSuggestedPresetting"))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Suggested presetting");
    EXPECT_TRUE(Edit("editBranchSuggestedPresetting")->isReadOnly());
    EXPECT_EQ(Use()->text().toStdString(), "Use");
}

TEST_F(SuggestedPresettingTest, FollowsThePressureAndFlowAsTheyAreTyped) {
    OpenRiser();
    // Kv is the flow in m³/h divided by the square root of the pressure in bar: 0.3 / √0.1 = 0.95,
    // which the valve's line puts at 2.18. At 20 kPa it is 0.3 / √0.2 = 0.67, hence the lower 1.45
    // below.
    EXPECT_EQ(Line(), "2.18");
    EXPECT_TRUE(Use()->isEnabled());
    Edit("editBranchPressure")->setText("20");
    EXPECT_EQ(Line(), "1.45");
    Edit("editBranchRequestedFlow")->setText("500");
    EXPECT_EQ(Line(), "2.63");
    Edit("editBranchRequestedFlow")->setText("5000");
    // The range is what the valve passes at 20 kPa between presettings 0.5 and 6. Its Kv runs from
    // 0.139 / √0.2 = 0.31 to 1.073 / √0.2 = 2.40, and 5000 l/h would need 11.2.
    EXPECT_EQ(Line(), "Flow not reachable at this pressure: 139 – 1073 l/h");
    EXPECT_FALSE(Use()->isEnabled());
    Edit("editBranchPressure")->setText("");
    EXPECT_EQ(Line(), "Enter the pressure and the requested flow");
    EXPECT_FALSE(Use()->isEnabled());
    // Typing stores nothing.
    EXPECT_EQ(Branch().Pressure, 10000);
    EXPECT_EQ(Branch().Request_Flow, 300);
}

TEST_F(SuggestedPresettingTest, FollowsTheMakerAndTypeAsTheyAreChosen) {
    OpenRiser();
    Choose("comboboxBranchManufacturer", "Calidor");
    // Another maker leaves the type unchosen, so the type has to be chosen again even after going
    // back to the first maker.
    EXPECT_EQ(Line(), "Select type");
    EXPECT_FALSE(Use()->isEnabled());
    Choose("comboboxBranchManufacturer", "Brennvik");
    Choose("comboboxBranchType", "RTV fixed DN15");
    EXPECT_EQ(Line(), "Valve has no presetting");
    EXPECT_FALSE(Use()->isEnabled());
    Choose("comboboxBranchType", "BV-L 1/2\"");
    // The same value as at the start: pressure and flow stayed on the page through the changes of
    // valve.
    EXPECT_EQ(Line(), "2.18");
    EXPECT_TRUE(Use()->isEnabled());
}

TEST_F(SuggestedPresettingTest, UseTypesThePresettingAndOkStoresIt) {
    UserLocale comma;
    comma.decimalSeparator = u',';
    OpenRiser(comma);
    ASSERT_EQ(Line(), "2,18");
    EXPECT_FALSE(PanelShown());
    Use()->click();
    EXPECT_EQ(Edit("editBranchPresetting")->text().toStdString(), "2,18");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Branch().Presetting, 4);
    Child<QPushButton>("diaBrOk")->click();
    EXPECT_TRUE(Messages().empty());
    // What is stored is the two-digit text read back with the decimal comma, not the longer
    // calculated number; the tolerance is too small for that to pass.
    EXPECT_NEAR(Branch().Presetting, 2.18, 1e-6);
    EXPECT_TRUE(window->Project().Modified);
    EXPECT_FALSE(PanelShown());
}

TEST_F(SuggestedPresettingTest, CancelAfterUseLeavesTheBranchAsItWas) {
    OpenRiser();
    // Has to be a copy. Branch() returns a reference into the open project, and through it the
    // checks would compare the branch with itself.
    const TBranch before = Branch();
    Edit("editBranchPressure")->setText("20");
    Use()->click();
    EXPECT_EQ(Edit("editBranchPresetting")->text().toStdString(), "1.45");
    EXPECT_TRUE(PanelShown());
    Child<QPushButton>("diaBrCancel")->click();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Branch().Presetting, before.Presetting);
    EXPECT_EQ(Branch().Pressure, before.Pressure);
    EXPECT_EQ(Branch().Request_Flow, before.Request_Flow);
    EXPECT_FALSE(window->Project().Modified);
    EXPECT_EQ(Edit("editBranchPresetting")->text().toStdString(), "4.00");
    EXPECT_EQ(Edit("editBranchPressure")->text().toStdString(), "10.0");
    // The suggestion is worked out again from the restored 10 kPa, not left at 1.45.
    EXPECT_EQ(Line(), "2.18");
}

} // namespace
} // namespace tarvio::gui::test
