/*
 * Confirms branch pages against a fixture branch and checks both the returned fault and what the
 * branch holds afterwards. The fixture fills the branch with known values, EditedPage supplies a
 * page of changed fields, and Confirm passes page, valve loader and branch to ConfirmBranchPage.
 * Tests change single fields, or the valve the loader answers with, before they confirm. The loads
 * list shows which valves were asked for and how often.
 */
#include "core/main/branch_page_rules.h"
#include "page_rules_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::Left;
using test::Typed;

class BranchPageRulesTest : public test::PageRulesTest {
protected:
    BranchPageRulesTest() {
        branch.Name = u"Riser 1";
        branch.Manufacturer = u"Brennvik";
        branch.Valve = u"BV-S DN15.xml";
        // Pressures and flows are stored at 1000 times the typed number in these tests, so 20000
        // stands for 20 on the page.
        branch.Pressure = 20000;
        branch.Close_Pressure = 30000;
        branch.Request_Flow = 500;
        branch.Init_Flow = 400;
        branch.Flow = 450;
        branch.Init_Presetting = 2;
        branch.Presetting = kPresettingNotSet;
        branch.State = 1;
    }

    // Each Typed text counts as edited by the user, so these fields are read and checked instead
    // of being kept from the branch.
    BranchPage EditedPage() const {
        BranchPage page;
        page.name = Typed(u"Riser 2");
        // Shown value first, then the one the page was filled with; as they differ, 2 is stored.
        page.state = {2, 1};
        page.manufacturer = Typed(u"Kordal");
        page.type = Typed(u"DN15/20");
        page.pressure = Typed(u"12.5");
        page.disposalPressure = Typed(u"-200");
        page.requestedFlow = Typed(u"1.5");
        page.initialFlow = Typed(u"0");
        page.flow = Typed(u"10000");
        page.initialPresetting = Typed(u"3");
        page.presetting = Typed(u"7,5");
        page.date = Typed(u"3.4.2024 14:05");
        return page;
    }

    // Works on the fixture's own branch, so a successful call changes what the next call in the
    // same test starts from.
    std::optional<PageFault> Confirm(const BranchPage& page) {
        return ConfirmBranchPage(page, Loader(), branch);
    }

    TBranch branch;
};

TEST_F(BranchPageRulesTest, StoresEveryFieldInBaseUnits) {
    EXPECT_EQ(Confirm(EditedPage()), std::nullopt);
    EXPECT_EQ(branch.Name, u"Riser 2");
    EXPECT_EQ(branch.State, 2);
    EXPECT_EQ(branch.Manufacturer, u"Kordal");
    // The type is typed without an extension and with a slash; the stored file name has an
    // underscore and ".xml".
    EXPECT_EQ(branch.Valve, u"DN15_20.xml");
    EXPECT_NEAR(branch.Pressure, 12500, 0.01);
    EXPECT_NEAR(branch.Close_Pressure, -200000, 0.01);
    EXPECT_NEAR(branch.Request_Flow, 1500, 0.01);
    EXPECT_EQ(branch.Init_Flow, 0);
    EXPECT_NEAR(branch.Flow, 10000000, 1);
    EXPECT_EQ(branch.Init_Presetting, 3);
    EXPECT_EQ(branch.Presetting, 7.5);
    EXPECT_EQ(branch.Date, u"03.04.2024");
    EXPECT_TRUE(branch.ValveOk);
    EXPECT_EQ(loads, (std::vector<std::pair<Text, Text>>{{u"Kordal", u"DN15_20.xml"}}));
}

struct BranchFaultCase {
    const char* what;
    // Breaks one field of an otherwise valid page, so the fault can come from that field alone.
    std::function<void(BranchPage&)> spoil;
    PageFault fault;
};

TEST_F(BranchPageRulesTest, EachCheckGivesItsMessageAndFieldAndStoresNothing) {
    // Several fields share a message, so the PageField in the fault is what tells them apart.
    constexpr std::u16string_view pressure = u"Please fill valid pressure";
    constexpr std::u16string_view flow = u"Please fill valid flow";
    constexpr std::u16string_view presetting = u"Please fill valid presetting";
    const BranchFaultCase cases[] = {
        {"name",
         [](BranchPage& p) { p.name = Typed(u""); },
         {u"Please fill name", PageField::Name}},
        {"maker",
         [](BranchPage& p) { p.manufacturer = Typed(u""); },
         {u"Select manufacturer", PageField::Manufacturer}},
        {"type", [](BranchPage& p) { p.type = Typed(u""); }, {u"Select type", PageField::Type}},
        {"pressure",
         [](BranchPage& p) { p.pressure = Typed(u"2000.1"); },
         {pressure, PageField::Pressure}},
        {"disposal pressure",
         [](BranchPage& p) { p.disposalPressure = Typed(u""); },
         {pressure, PageField::DisposalPressure}},
        {"requested flow",
         [](BranchPage& p) { p.requestedFlow = Typed(u"-1"); },
         {flow, PageField::RequestedFlow}},
        {"initial flow",
         [](BranchPage& p) { p.initialFlow = Typed(u""); },
         {flow, PageField::InitialFlow}},
        {"flow", [](BranchPage& p) { p.flow = Typed(u"1,234.5"); }, {flow, PageField::Flow}},
        {"initial presetting",
         [](BranchPage& p) { p.initialPresetting = Typed(u""); },
         {presetting, PageField::InitialPresetting}},
        {"presetting",
         [](BranchPage& p) { p.presetting = Typed(u"8.01"); },
         {presetting, PageField::Presetting}},
    };
    const TBranch before = branch;
    for (const BranchFaultCase& c : cases) {
        BranchPage page = EditedPage();
        c.spoil(page);
        EXPECT_EQ(Confirm(page), c.fault) << c.what;
        // Fields checked before the broken one were valid and differ from the branch; the
        // comparison shows that none of them was stored before a later check failed.
        EXPECT_EQ(branch, before) << c.what;
    }
}

TEST_F(BranchPageRulesTest, TheFirstFaultInTheOrderWinsAndTheValveLoadsAfterTheType) {
    BranchPage page = EditedPage();
    page.flow = Typed(u"");
    page.pressure = Typed(u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill valid pressure", PageField::Pressure}));
    // The pressure is checked after the valve is loaded, so this refusal costs one load. The two
    // below stop at the type and the name, before the loader is called, and the count stays at 1.
    EXPECT_EQ(loads.size(), 1u);
    page.type = Typed(u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Select type", PageField::Type}));
    page.name = Typed(u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill name", PageField::Name}));
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(BranchPageRulesTest, UntouchedFieldsKeepTheModelsValues) {
    branch.State = 8;
    branch.Init_Presetting = kNoPresetting;
    branch.Pressure = -300000; // out of range, shown as "-----"
    BranchPage page;
    page.name = Left(u"Riser 1");
    // Equal values mean untouched, so State keeps its 8 although -1 is shown.
    page.state = {-1, -1};
    // The branch holds Brennvik. An untouched text is not read back, so the load below asks for
    // Brennvik and not for Aquila.
    page.manufacturer = Left(u"Aquila");
    page.type = Left(u"DN10");
    page.pressure = Left(u"-----");
    page.disposalPressure = Left(u"30.0");
    page.requestedFlow = Left(u"0.5");
    page.initialFlow = Left(u"0.4");
    page.flow = Left(u"0.5");
    page.initialPresetting = Left(u"None");
    page.presetting = Left(u"");
    page.date = Left(u"");
    const TBranch before = branch;
    EXPECT_EQ(Confirm(page), std::nullopt);
    TBranch expected = before;
    // The loaded valve sets this flag even when no field was edited.
    expected.ValveOk = true;
    EXPECT_EQ(branch, expected);
    EXPECT_EQ(loads, (std::vector<std::pair<Text, Text>>{{u"Brennvik", u"BV-S DN15.xml"}}));
}

TEST_F(BranchPageRulesTest, AChangedMakerChecksTheUntouchedPresettingsOnTheNewValve) {
    branch.Init_Presetting = 2;
    branch.Presetting = 6;
    // Range 0 to 4: the untouched initial presetting of 2 fits, the untouched presetting of 6 does
    // not. With 0 to 8 below, both pass and keep their values.
    valve = {true, 0, 4};
    BranchPage page = EditedPage();
    page.initialPresetting = Left(u"2.00");
    page.presetting = Left(u"6.00");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill valid presetting", PageField::Presetting}));
    valve = {true, 0, 8};
    EXPECT_EQ(Confirm(page), std::nullopt);
    EXPECT_EQ(branch.Init_Presetting, 2);
    EXPECT_EQ(branch.Presetting, 6);
}

TEST_F(BranchPageRulesTest, ANewBranchReadsEveryFieldAsShown) {
    // A page not filled for the new branch: each text is what the user sees and confirms.
    BranchPage page;
    // No fill value means there is nothing to compare with, so the shown text is read as if typed.
    page.name = {u"", std::nullopt};
    page.state = {0, std::nullopt};
    page.manufacturer = {u"Brennvik", std::nullopt};
    page.type = {u"BV-S DN15", std::nullopt};
    for (PageText* field : {&page.pressure, &page.disposalPressure, &page.requestedFlow,
                            &page.initialFlow, &page.flow})
        *field = {u"1.0", std::nullopt};
    page.initialPresetting = {u"2.00", std::nullopt};
    page.presetting = {u"", std::nullopt};
    page.date = {u"", std::nullopt};
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill name", PageField::Name}));
    // Longer than 22 characters; it is cut after the f of "far" rather than refused.
    page.name.shown = u"A branch with a name far too long";
    EXPECT_EQ(Confirm(page), std::nullopt);
    EXPECT_EQ(branch.Name, u"A branch with a name f");
    EXPECT_EQ(branch.Valve, u"BV-S DN15.xml");
    EXPECT_NEAR(branch.Pressure, 1000, 0.01);
    EXPECT_NEAR(branch.Flow, 1000, 0.01);
    EXPECT_EQ(branch.State, 0);
}

TEST_F(BranchPageRulesTest, AValveWithoutPresettingStoresItsPresettingsAsNotSet) {
    // Typed into the hidden fields, or left there from the valve before.
    const std::pair<PageText, PageText> hidden[] = {{Typed(u""), Typed(u"12")},
                                                    {Left(u"3.00"), Left(u"2.48")}};
    valve.hasPresetting = false;
    for (const auto& [initial, presetting] : hidden) {
        // Set again in each round, because Confirm overwrites them; otherwise the second round
        // would start from the expected results.
        branch.Init_Presetting = 3;
        branch.Presetting = 2.48;
        branch.ValveOk = true;
        BranchPage page = EditedPage();
        page.initialPresetting = initial;
        page.presetting = presetting;
        EXPECT_EQ(Confirm(page), std::nullopt);
        EXPECT_EQ(branch.Init_Presetting, kPresettingNotSet);
        EXPECT_EQ(branch.Presetting, kPresettingNotSet);
        EXPECT_FALSE(branch.ValveOk);
        EXPECT_FALSE(branch.KvInPresetting);
    }
}

TEST_F(BranchPageRulesTest, AValveGivenByItsKvStoresTheKvAsItsPresetting) {
    // No presetting, a range of 0.01 to 500, and the flag for a valve given by its Kv: 2.5 is
    // stored in Presetting, 501 is refused.
    valve = {false, 0.01, 500, true};
    BranchPage page = EditedPage();
    page.initialPresetting = Left(u"2.00");
    page.presetting = Typed(u"2,5");
    EXPECT_EQ(Confirm(page), std::nullopt);
    EXPECT_EQ(branch.Init_Presetting, kPresettingNotSet);
    EXPECT_EQ(branch.Presetting, 2.5);
    EXPECT_FALSE(branch.ValveOk);
    EXPECT_TRUE(branch.KvInPresetting);
    page.presetting = Typed(u"501");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill valid presetting", PageField::Presetting}));
}

TEST_F(BranchPageRulesTest, ABranchAsInitialisedAsksForItsNameMakerAndType) {
    TBranch fresh;
    InitialiseBranch(fresh, {});
    branch = fresh;
    // The page as filled from the fresh branch: no name, no valve, zeros.
    BranchPage page;
    page.name = Left(u"");
    page.state = {0, 0};
    page.manufacturer = Left(u"");
    page.type = Left(u"");
    for (PageText* field : {&page.pressure, &page.disposalPressure, &page.requestedFlow,
                            &page.initialFlow, &page.flow})
        *field = Left(u"0.0");
    page.initialPresetting = Left(u"0.00");
    page.presetting = Left(u"");
    page.date = Left(u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill name", PageField::Name}));
    page.name = Typed(u"Riser 3", u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Select manufacturer", PageField::Manufacturer}));
    page.manufacturer = Typed(u"Brennvik", u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Select type", PageField::Type}));
    // Three refusals in a row have changed nothing, and no valve was loaded because maker and type
    // were never both given.
    EXPECT_EQ(branch, fresh);
    EXPECT_TRUE(loads.empty());
    page.type = Typed(u"BV-S DN15", u"");
    page.initialPresetting = Typed(u"2", u"0.00");
    EXPECT_EQ(Confirm(page), std::nullopt);
    // The untouched zeros for pressures and flows keep the branch's values, so just the four typed
    // fields and ValveOk differ.
    TBranch expected = fresh;
    expected.Name = u"Riser 3";
    expected.Manufacturer = u"Brennvik";
    expected.Valve = u"BV-S DN15.xml";
    expected.Init_Presetting = 2;
    expected.ValveOk = true;
    EXPECT_EQ(branch, expected);
}

} // namespace
} // namespace tarvio
