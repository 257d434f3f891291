/*
 * Confirms a project page against a project and checks what is stored, which fault is reported and
 * which valve is loaded. The tests share one flow: the fixture's project is the model, a page is
 * built from typed and untouched fields, and Confirm runs the rules with a loader that returns the
 * fixture's valve and records each request. A fault must leave the project as it was; success
 * writes into it directly. Typed fields are read from their text, while untouched ones keep the
 * model's value, even where the text shown is shorter or different.
 */
#include "core/main/project_page_rules.h"
#include "page_rules_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::Left;
using test::Typed;

class ProjectPageRulesTest : public test::PageRulesTest {
protected:
    // Apart from the unset presetting, the values set here differ from those of EditedPage, so a
    // field that is not stored shows up in the comparisons.
    ProjectPageRulesTest() {
        project.Name = u"Old name";
        project.State = 1;
        project.Input_Pressure = 100000;
        TBranch& common = project.Branches[0];
        common.Manufacturer = u"Brennvik";
        common.Valve = u"BV-S DN15.xml";
        common.Init_Presetting = 2;
        common.Presetting = kPresettingNotSet;
        common.Date = u"01.01.2025";
    }

    // Every field typed into, every value valid, the common valve chosen.
    ProjectPage EditedPage() const {
        ProjectPage page;
        page.name = Typed(u"Plant room");
        // The first number is the state now selected, the second the one the page was filled with;
        // equal numbers mean untouched.
        page.state = {3, 1};
        page.inputPressure = Typed(u"12.5");
        page.commonValve = true;
        page.manufacturer = Typed(u"Kordal");
        // The slash cannot stand in a file name, so the stored valve file becomes DN15_20.xml.
        page.type = Typed(u"DN15/20");
        page.initialPresetting = Typed(u"3");
        page.presetting = Typed(u"");
        page.date = Typed(u"1.2.2026");
        return page;
    }

    // Passes the fixture's project itself and not a copy, so the tests read the result from it,
    // and a second call in one test starts from what the first one left.
    std::optional<PageFault> Confirm(const ProjectPage& page) {
        return ConfirmProjectPage(page, Loader(), project);
    }

    TProject project;
};

TEST_F(ProjectPageRulesTest, StoresEveryFieldInBaseUnits) {
    EXPECT_EQ(Confirm(EditedPage()), std::nullopt);
    EXPECT_EQ(project.Name, u"Plant room");
    EXPECT_EQ(project.State, 3);
    // 12.5 kPa is 12500 Pa. The unit conversion is done in floating point, hence the tolerance.
    EXPECT_NEAR(project.Input_Pressure, 12500, 0.01);
    EXPECT_TRUE(project.Use_Main_Valve);
    const TBranch& common = project.Branches[0];
    EXPECT_EQ(common.Manufacturer, u"Kordal");
    EXPECT_EQ(common.Valve, u"DN15_20.xml");
    EXPECT_EQ(common.Init_Presetting, 3);
    // An empty presetting field is valid and means not set, unlike an empty initial presetting,
    // which is a fault.
    EXPECT_EQ(common.Presetting, kPresettingNotSet);
    // The typed 1.2.2026 is read as a date and stored with its day and month padded to two digits.
    EXPECT_EQ(common.Date, u"01.02.2026");
    EXPECT_TRUE(common.ValveOk);
    EXPECT_EQ(loads, (std::vector<std::pair<Text, Text>>{{u"Kordal", u"DN15_20.xml"}}));
    // Confirming does not mark the project as modified, though nearly every field changed.
    EXPECT_FALSE(project.Modified);
}

struct ProjectFaultCase {
    const char* what;
    // Makes one field of an otherwise valid page bad, so the fault reported can come from that
    // field alone.
    std::function<void(ProjectPage&)> spoil;
    PageFault fault;
};

TEST_F(ProjectPageRulesTest, EachCheckGivesItsMessageAndFieldAndStoresNothing) {
    // The limits behind the cases: 2500 kPa exceeds the 2000 kPa a page takes, 8.01 and 9 exceed
    // the valve's range of 0 to 8, and l2 starts with a letter, not a one.
    const ProjectFaultCase cases[] = {
        {"empty name",
         [](ProjectPage& p) { p.name = Typed(u""); },
         {u"Please fill name", PageField::Name}},
        {"empty pressure",
         [](ProjectPage& p) { p.inputPressure = Typed(u""); },
         {u"Please fill valid pressure", PageField::Pressure}},
        {"25 bar",
         [](ProjectPage& p) { p.inputPressure = Typed(u"2500"); },
         {u"Please fill valid pressure", PageField::Pressure}},
        {"unreadable pressure",
         [](ProjectPage& p) { p.inputPressure = Typed(u"l2"); },
         {u"Please fill valid pressure", PageField::Pressure}},
        {"no maker",
         [](ProjectPage& p) { p.manufacturer = Typed(u""); },
         {u"Please select manufacturer", PageField::Manufacturer}},
        {"no type",
         [](ProjectPage& p) { p.type = Typed(u""); },
         {u"Please select type", PageField::Type}},
        {"empty initial presetting",
         [](ProjectPage& p) { p.initialPresetting = Typed(u""); },
         {u"Please fill valid presetting", PageField::InitialPresetting}},
        {"initial presetting above",
         [](ProjectPage& p) { p.initialPresetting = Typed(u"8.01"); },
         {u"Please fill valid presetting", PageField::InitialPresetting}},
        {"presetting above",
         [](ProjectPage& p) { p.presetting = Typed(u"9"); },
         {u"Please fill valid presetting", PageField::Presetting}},
    };
    const TProject before = project;
    for (const ProjectFaultCase& c : cases) {
        ProjectPage page = EditedPage();
        c.spoil(page);
        EXPECT_EQ(Confirm(page), c.fault) << c.what;
        // Compares the whole project, which also guarantees that the next case starts from the
        // same state.
        EXPECT_EQ(project, before) << c.what;
    }
}

TEST_F(ProjectPageRulesTest, TheFirstFaultInTheOrderWins) {
    ProjectPage page = EditedPage();
    page.presetting = Typed(u"9");
    page.type = Typed(u"");
    // Three faults stand on the page at once, set in the reverse of the order in which they must
    // be reported: pressure before type before presetting. The name, spoiled below, comes ahead of
    // them all.
    page.inputPressure = Typed(u"x");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill valid pressure", PageField::Pressure}));
    page.name = Typed(u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please fill name", PageField::Name}));
    // A fresh page drops the name and pressure faults, which would otherwise hide the order of
    // type and presetting.
    page = EditedPage();
    page.presetting = Typed(u"9");
    page.type = Typed(u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please select type", PageField::Type}));
    EXPECT_TRUE(loads.empty()); // no valve is loaded before the type is known
}

TEST_F(ProjectPageRulesTest, UntouchedFieldsKeepTheModelsValues) {
    project.Name = u"A name of more than twenty-two characters";
    project.State = 7;
    // Shown as 100.0 kPa, which would read back as 100000 Pa. The stored 0.4 Pa survives only if
    // the untouched text is not parsed.
    project.Input_Pressure = 100000.4;
    project.Use_Main_Valve = true;
    project.Branches[0].Init_Presetting = kNoPresetting;
    project.Branches[0].Date = u"spring";
    ProjectPage page;
    page.name = Left(u"A name of more than twenty-two characters");
    // No state is selected because the list has none for the stored 7; untouched, it must not
    // overwrite that value with -1.
    page.state = {-1, -1};
    page.inputPressure = Left(u"100.0");
    page.commonValve = true;
    // A stored maker the catalogue does not list: its list shows the first maker instead.
    page.manufacturer = Left(u"Aquila");
    page.type = Left(u"");
    page.initialPresetting = Left(u"None");
    page.presetting = Left(u"");
    page.date = Left(u"spring");
    const TProject before = project;
    EXPECT_EQ(Confirm(page), std::nullopt);
    TProject expected = before;
    // The flag is worked out anew from the loaded valve, so it is the one difference allowed.
    expected.Branches[0].ValveOk = true;
    EXPECT_EQ(project, expected);
    // The valve is loaded by the stored maker and file, not by the Aquila that the list happens to
    // show.
    EXPECT_EQ(loads, (std::vector<std::pair<Text, Text>>{{u"Brennvik", u"BV-S DN15.xml"}}));
}

TEST_F(ProjectPageRulesTest, AChangedValveChecksTheUntouchedPresettings) {
    project.Use_Main_Valve = true;
    // Lies above the valve's range of 0 to 8. The field stays untouched, but with another type
    // chosen its old value has to fit the new valve.
    project.Branches[0].Init_Presetting = 9;
    ProjectPage page;
    page.name = Left(u"Old name");
    page.state = {1, 1};
    page.inputPressure = Left(u"100.0");
    page.commonValve = true;
    page.manufacturer = Left(u"Brennvik");
    // Shown and filled text differ, which is what makes the type count as changed while the maker
    // beside it does not.
    page.type = Typed(u"BV-S DN20", u"BV-S DN15");
    page.initialPresetting = Left(u"9.00");
    page.presetting = Left(u"");
    page.date = Left(u"01.01.2025");
    EXPECT_EQ(Confirm(page),
              (PageFault{u"Please fill valid presetting", PageField::InitialPresetting}));
    page.initialPresetting = Typed(u"4");
    EXPECT_EQ(Confirm(page), std::nullopt);
    EXPECT_EQ(project.Branches[0].Valve, u"BV-S DN20.xml");
    EXPECT_EQ(project.Branches[0].Presetting, kPresettingNotSet);
}

TEST_F(ProjectPageRulesTest, WithoutTheCommonValveItsFieldsAreNotStored) {
    project.Use_Main_Valve = true;
    ProjectPage page = EditedPage();
    page.commonValve = false;
    // An empty maker and a presetting of 99 would both be faults with the box checked; here they
    // must be neither reported nor stored.
    page.manufacturer = Typed(u"");
    page.initialPresetting = Typed(u"99");
    // The stored common valve is still loaded, and its flag follows what the loader returns, so
    // ValveOk has to end up false.
    valve.hasPresetting = false;
    EXPECT_EQ(Confirm(page), std::nullopt);
    EXPECT_FALSE(project.Use_Main_Valve);
    const TBranch& common = project.Branches[0];
    EXPECT_EQ(common.Manufacturer, u"Brennvik");
    EXPECT_EQ(common.Init_Presetting, 2);
    // The date is stored even without the common valve, unlike the maker and the presettings.
    EXPECT_EQ(common.Date, u"01.02.2026");
    EXPECT_FALSE(common.ValveOk);
    EXPECT_EQ(loads, (std::vector<std::pair<Text, Text>>{{u"Brennvik", u"BV-S DN15.xml"}}));
}

TEST_F(ProjectPageRulesTest, CheckingTheBoxAsksForAMakerAndAType) {
    ProjectPage page;
    page.name = Left(u"Old name");
    page.state = {1, 1};
    page.inputPressure = Left(u"100.0");
    page.commonValve = true;
    // The project has a maker and a valve stored, but its common valve was not in use. The empty
    // lists therefore count as nothing chosen and do not fall back to the stored names.
    page.manufacturer = Left(u"");
    page.type = Left(u"");
    page.initialPresetting = Left(u"2.00");
    page.presetting = Left(u"");
    page.date = Left(u"01.01.2025");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please select manufacturer", PageField::Manufacturer}));
    page.manufacturer = Typed(u"Kordal", u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please select type", PageField::Type}));
}

TEST_F(ProjectPageRulesTest, ACheckedBoxOverACommonValveWithoutValveAsksForOne) {
    // A file that uses the common valve but names none: the lists show nothing to keep.
    project.Use_Main_Valve = true;
    // With the names gone from the model too, an untouched empty list has no stored value to stand
    // for it, so the same two messages must appear although the box was already checked.
    project.Branches[0].Manufacturer.clear();
    project.Branches[0].Valve.clear();
    ProjectPage page = EditedPage();
    page.manufacturer = Left(u"");
    page.type = Left(u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please select manufacturer", PageField::Manufacturer}));
    page.manufacturer = Typed(u"Kordal", u"");
    EXPECT_EQ(Confirm(page), (PageFault{u"Please select type", PageField::Type}));
    EXPECT_TRUE(loads.empty());
}

TEST_F(ProjectPageRulesTest, TheCommonValvesPresettingsFollowWhatItsValveHas) {
    struct Case {
        const char* what;
        PresettingRange valve;
        double initial;
        double presetting;
    };
    // A valve without presetting resets both values, even the typed 2.5. A valve given by its Kv
    // resets the initial one alone and checks the other against its Kv range: 2.5 lies within 0.01
    // to 500 and is stored.
    const Case cases[] = {
        {"without presetting", {false, 0, 8}, kPresettingNotSet, kPresettingNotSet},
        {"given by its Kv", {false, 0.01, 500, true}, kPresettingNotSet, 2.5},
    };
    for (const Case& c : cases) {
        // The loader reads the fixture's valve when it is called, so changing it here is enough
        // for the next Confirm.
        valve = c.valve;
        // Set again for each case, since the Confirm of the case before has overwritten both
        // presettings.
        project.Branches[0].Init_Presetting = 3;
        project.Branches[0].Presetting = 2.48;
        ProjectPage page = EditedPage();
        page.initialPresetting = Left(u"3.00");
        page.presetting = Typed(u"2.5");
        EXPECT_EQ(Confirm(page), std::nullopt) << c.what;
        const TBranch& common = project.Branches[0];
        EXPECT_EQ(common.Init_Presetting, c.initial) << c.what;
        EXPECT_EQ(common.Presetting, c.presetting) << c.what;
        // ValveOk follows hasPresetting, which is false in both cases, even where a Kv was stored
        // as the presetting.
        EXPECT_FALSE(common.ValveOk) << c.what;
        EXPECT_EQ(common.KvInPresetting, c.valve.kvInPresetting) << c.what;
    }
}

TEST_F(ProjectPageRulesTest, ALongNameIsCutAndItsTabsBecomeBlanks) {
    ProjectPage page = EditedPage();
    page.name = Typed(u"Boiler\thouse, east wing, level 2");
    EXPECT_EQ(Confirm(page), std::nullopt);
    // The name keeps its first 22 characters, with the tab counted as the one blank that replaces
    // it.
    EXPECT_EQ(project.Name, u"Boiler house, east win");
}

} // namespace
} // namespace tarvio
