/*
 * Tests the page that shows and edits one branch together with its valve. Load fills the fields
 * from a branch, edits mark the page as changed and show the save panel, and ApplyChanges writes
 * the fields back into a branch if they pass the rule. The fixture's counter `changed` records how
 * often the page signalled a change. Each test starts from the same branch, RiserA, and where an
 * edited page is loaded again, MarkUnchanged comes first.
 */
#include "gui/main/branch_page.h"
#include "page_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace tarvio::gui::test {
namespace {

// A branch on a valve whose Kv is a line in its presetting (0.5 to 6), at 10 kPa and 300 l/h.
TBranch RiserA() {
    // Initial, current and requested values all differ, so a field that shows or stores the wrong
    // one is noticed.
    TBranch branch;
    branch.Name = u"Riser A";
    branch.State = 2;
    branch.Manufacturer = u"Brennvik";
    branch.Valve = u"BV-L 1_2#.xml";
    branch.Pressure = 10000;
    branch.Close_Pressure = 30000;
    branch.Request_Flow = 300;
    branch.Init_Flow = 400;
    branch.Flow = 450;
    branch.Init_Presetting = 1;
    branch.Presetting = 4;
    branch.Date = u"03.05.2024";
    branch.ValveOk = true;
    return branch;
}

using BranchPageTest = PageTest<BranchPage>;

TEST_F(BranchPageTest, ShowsTheBranchItIsLoadedFromAndLoadsItsValve) {
    // False is the expected result of Load throughout, unlike ApplyChanges, where true means
    // stored.
    EXPECT_FALSE(page->Load(RiserA()));
    EXPECT_EQ(page->objectName().toStdString(), "TabBranch");
    EXPECT_EQ(Text("editBranchName"), "Riser A");
    EXPECT_EQ(ListText("comboboxBranchState"), "Balanced branch");
    EXPECT_EQ(ListText("comboboxBranchManufacturer"), "Brennvik");
    // The stored "BV-L 1_2#.xml" loses its ending, and underscore and hash become slash and double
    // quote.
    EXPECT_EQ(ListText("comboboxBranchType"), "BV-L 1/2\"");
    EXPECT_EQ(LabelText("labelBranchPresure"), "Pressure [kPa]");
    // The branch holds Pa and the page shows kPa, so 10000 reads "10.0".
    EXPECT_EQ(Text("editBranchPressure"), "10.0");
    EXPECT_EQ(Text("editBranchDisposalPressure"), "30.0");
    EXPECT_EQ(LabelText("labelBranchReqFlow"), "Requested flow [l/h]");
    EXPECT_EQ(Text("editBranchRequestedFlow"), "300");
    EXPECT_EQ(Text("editBranchInitialFlow"), "400");
    EXPECT_EQ(Text("editBranchFlow"), "450");
    EXPECT_EQ(Text("editBranchInitialPresetting"), "1.00");
    EXPECT_EQ(Text("editBranchPresetting"), "4.00");
    EXPECT_EQ(LabelText("diaBranchPresettingHint"), "[ 0.50 to 6.00 ]");
    EXPECT_EQ(Text("editBranchDate"), "03.05.2024");
    // 300 l/h at 10 kPa, which is 0.1 bar, needs a Kv of 0.3 / sqrt(0.1), about 0.95, and the
    // valve's line gives 2.18 for it. The suggestion stands beside the branch's own 4.00 and does
    // not replace it.
    EXPECT_EQ(Text("editBranchSuggestedPresetting"), "2.18");
    EXPECT_EQ(page->Valve().Manufacturer, u"Brennvik");
    EXPECT_EQ(page->Valve().Valve, u"BV-L 1_2#.xml");
    // Load fills the fields by code, which must not count as an edit.
    EXPECT_EQ(changed, 0);
    EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(Shown("diaSaveChangesBranch"));
}

TEST_F(BranchPageTest, EachEditSignalsChangedOnceAndShowsThePanel) {
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"name", [this] { Edit("editBranchName")->setText("Riser A1"); }},
        {"state", [this] { Child<QComboBox>("comboboxBranchState")->setCurrentIndex(0); }},
        {"maker", [this] { Choose("comboboxBranchManufacturer", "Calidor"); }},
        {"type", [this] { Choose("comboboxBranchType", "RTV fixed DN15"); }},
        {"pressure", [this] { Edit("editBranchPressure")->setText("20"); }},
        {"flow", [this] { Edit("editBranchFlow")->setText("500"); }},
        {"date", [this] { Edit("editBranchDate")->setText("1.2.2025"); }},
        {"use", [this] { Child<QPushButton>("buttonBranchUsePresetting")->click(); }},
    };
    for (const auto& [name, edit] : edits) {
        // The previous edit left the page changed, so it is marked unchanged before the branch is
        // loaded afresh.
        page->MarkUnchanged();
        ASSERT_FALSE(page->Load(RiserA())) << name;
        // Reset after Load, so that only signals from the edit are counted.
        changed = 0;
        edit();
        // One act can alter further fields, as the use button fills in the presetting, and must
        // still signal just once.
        EXPECT_EQ(changed, 1) << name;
        EXPECT_TRUE(page->Changed()) << name;
        EXPECT_TRUE(Shown("diaSaveChangesBranch")) << name;
    }
}

TEST_F(BranchPageTest, ApplyChangesStoresThroughTheRuleAndSaysSo) {
    TBranch branch = RiserA();
    ASSERT_FALSE(page->Load(branch));
    // The tab becomes a space when stored, and the field then shows the stored name.
    Edit("editBranchName")->setText("Riser A\tnorth");
    Edit("editBranchRequestedFlow")->setText("500");
    // The click must follow the new flow: it takes the suggestion for 500 l/h, where the one for
    // 300 would be 2.18.
    Child<QPushButton>("buttonBranchUsePresetting")->click();
    EXPECT_TRUE(page->ApplyChanges(branch));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(branch.Name, u"Riser A north");
    EXPECT_EQ(branch.Request_Flow, 500);
    // 500 l/h needs a Kv of 0.5 / sqrt(0.1), about 1.58. The stored value agrees with the two
    // decimals shown in the field.
    EXPECT_NEAR(branch.Presetting, 3.85, 1e-6);
    EXPECT_EQ(branch.Pressure, 10000);
    EXPECT_EQ(branch.Init_Flow, 400);
    EXPECT_TRUE(branch.ValveOk);
    EXPECT_EQ(Text("editBranchName"), "Riser A north");
    EXPECT_EQ(Text("editBranchPresetting"), "3.85");
    EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(Shown("diaSaveChangesBranch"));
}

TEST_F(BranchPageTest, AFaultIsShownWhereTheRuleGivesItAndNothingIsStored) {
    const TBranch before = RiserA();
    TBranch branch = before;
    ASSERT_FALSE(page->Load(branch));
    Edit("editBranchName")->setText("Riser A1");
    // The valve's range ends at 6.00, so 6.5 is refused.
    Edit("editBranchPresetting")->setText("6.5");
    EXPECT_FALSE(page->ApplyChanges(branch));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please fill valid presetting | Error"});
    // The new name was valid but is not stored either: one fault holds back the whole branch.
    EXPECT_EQ(branch, before);
    // The page stays changed, so the edits can still be corrected and applied.
    EXPECT_TRUE(page->Changed());
}

TEST_F(BranchPageTest, ItsValveIsTheOneLastChosenOrLoaded) {
    ASSERT_FALSE(page->Load(RiserA()));
    Choose("comboboxBranchManufacturer", "Calidor");
    Choose("comboboxBranchType", "CMV DN15");
    EXPECT_EQ(page->Valve().Manufacturer, u"Calidor");
    EXPECT_EQ(page->Valve().Valve, u"CMV DN15.xml");
    // A value beyond the two names shows that the valve's data was loaded as well.
    EXPECT_EQ(page->Valve().A02, 10);
    page->MarkUnchanged();
    ASSERT_FALSE(page->Load(RiserA()));
    // Loading the branch again replaces the valve chosen by hand.
    EXPECT_EQ(page->Valve().Valve, u"BV-L 1_2#.xml");
}

} // namespace
} // namespace tarvio::gui::test
