/*
 * Checks how the valve flags of a project's slots are refreshed from the catalogue.
 * RefreshValveFlags walks the slots and asks a CatalogueValveCheck, which loads valves into the
 * one TValve it was given, so the tests look both at the flags and at what is left in that valve.
 * The fixture catalogue has to exist before the check runs, because valves are looked up in the
 * current program folder.
 */
#include "core/common/error.h"
#include "core/valves/catalogue_valve_check.h"
#include "fixture_catalogue.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(CatalogueValveCheck, SetsEachSlotFromItsOwnValve) {
    test::FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "Presetting.xml", {"<Type>0</Type>", "<K01>1</K01>"});
    catalogue.WriteValve("Maker", "Fixed.xml", {"<Type>9</Type>", "<K01>1</K01>"});
    catalogue.WriteValve("Maker", "Orifice.xml", {"<Type>2</Type>", "<K16>4</K16>"});
    catalogue.WriteValve("Maker", "Kv.xml", {"<Type>10</Type>", "<A01>0.1</A01>"});
    // A valve that cannot be loaded counts as kind 0, which has a presetting, so Missing.xml and
    // the escaping path expect valveOk to be true.
    struct Slot {
        const char16_t* valve;
        bool valveOk;
        bool kvInPresetting;
    };
    // Each valve is loaded once, at its first slot: the later slots of a valve take its answer.
    const std::vector<Slot> slots = {
        {u"Presetting.xml", true, false},
        {u"Kv.xml", false, true},
        // Neither a missing nor an escaping valve inherits the valve loaded before it.
        {u"Missing.xml", true, false},
        {u"Kv.xml", false, true},
        {u"Fixed.xml", false, false},
        {u"../Maker/Fixed.xml", true, false},
        {u"Presetting.xml", true, false},
        {u"Fixed.xml", false, false},
        {u"Orifice.xml", false, false}};
    TProject project;
    // Branch_Count is the index of the last slot in use, so nine slots give 8.
    project.Branch_Count = static_cast<int32_t>(slots.size()) - 1;
    for (size_t i = 0; i < slots.size(); ++i) {
        project.Branches[i].Manufacturer = u"Maker";
        project.Branches[i].Valve = slots[i].valve;
        // Both flags start as the opposite of what is expected, so a slot that is passed over
        // fails.
        project.Branches[i].ValveOk = !slots[i].valveOk;
        project.Branches[i].KvInPresetting = !slots[i].kvInPresetting;
    }
    // One slot past the last, naming a valve that would set ValveOk if the refresh went too far.
    project.Branches[slots.size()].Manufacturer = u"Maker";
    project.Branches[slots.size()].Valve = u"Presetting.xml";

    TValve valve;
    CatalogueValveCheck check{valve};
    RefreshValveFlags(project, check);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(project.Branches[i].ValveOk, slots[i].valveOk) << "slot " << i;
        EXPECT_EQ(project.Branches[i].KvInPresetting, slots[i].kvInPresetting) << "slot " << i;
    }
    EXPECT_FALSE(project.Branches[slots.size()].ValveOk);
    // Orifice.xml is the last valve to appear for the first time, so it is the last one loaded;
    // the repeated slots before it load nothing.
    EXPECT_EQ(valve.Valve, u"Orifice.xml");
    EXPECT_EQ(valve.Type, 2);
}

// The name and A02 stand before the broken Type, so they have been read when the error is raised.
// Neither may survive: the name falls back to the file name without its extension and A02 to 1000.
TEST(CatalogueValveCheck, TakesAValveWhoseDocumentRaisesAsOneThatCannotBeLoaded) {
    test::FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "Fixed.xml", {"<Type>9</Type>", "<K01>1</K01>"});
    catalogue.WriteValve("Maker", "Bad.xml",
                         {"<Name>Half read</Name>", "<A02>8</A02>", "<Type>six</Type>"});
    TProject project;
    project.Branch_Count = 3;
    for (const auto& [slot, file] : std::vector<std::pair<int, const char16_t*>>{
             {0, u"Fixed.xml"}, {1, u"Bad.xml"}, {2, u"Fixed.xml"}, {3, u"Bad.xml"}}) {
        project.Branches[slot].Manufacturer = u"Maker";
        project.Branches[slot].Valve = file;
    }
    TValve valve;
    CatalogueValveCheck check{valve};
    // The error is handed back only after the remaining slots are done: slots 2 and 3 still get
    // their flags.
    const std::optional<Error> failure = RefreshValveFlags(project, check);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message(), u"'six' is not a valid integer value");
    // The reset characteristic of kind 0 has a presetting, whatever was loaded before it.
    EXPECT_FALSE(project.Branches[0].ValveOk);
    EXPECT_TRUE(project.Branches[1].ValveOk);
    EXPECT_FALSE(project.Branches[2].ValveOk);
    EXPECT_TRUE(project.Branches[3].ValveOk);
    // Slot 2 takes the answer from slot 0 without loading, which leaves Bad.xml in the valve.
    EXPECT_EQ(valve.Valve, u"Bad.xml");
    EXPECT_EQ(valve.Name, u"Bad");
    EXPECT_EQ(valve.Desc, u"Maker - Bad");
    EXPECT_EQ(valve.A02, 1000);
}

// A direct Kv counts as having no presetting, so the flag left from earlier use would turn the
// answer to false if loading did not clear it.
TEST(CatalogueValveCheck, ADirectKvLeftInTheValveHidesNoPresetting) {
    test::FixtureCatalogue catalogue;
    catalogue.WriteValve("Maker", "Presetting.xml", {"<Type>0</Type>", "<K01>1</K01>"});
    TBranch slot;
    slot.Manufacturer = u"Maker";
    slot.Valve = u"Presetting.xml";
    TValve valve;
    valve.IsDirectKv = true;
    valve.Manufacturer = u"Other maker";
    CatalogueValveCheck check{valve};
    EXPECT_TRUE(check.ValveOk(slot).valveOk);
    EXPECT_FALSE(valve.IsDirectKv);
    EXPECT_EQ(valve.Manufacturer, u"Maker");
}

} // namespace
} // namespace tarvio
