#include "fixture_catalogue.h"
#include "valves/catalogue_valve_check.h"
#include "valves/process_valves.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(CatalogueValveCheck, SetsEachSlotFromItsOwnValve) {
    test::FixtureCatalogue catalogue;
    const test::ScopedValve valve{CurrentValve};
    catalogue.WriteValve("Maker", "Presetting.xml", {"<Type>0</Type>", "<K01>1</K01>"});
    catalogue.WriteValve("Maker", "Fixed.xml", {"<Type>9</Type>", "<K01>1</K01>"});
    catalogue.WriteValve("Maker", "Orifice.xml", {"<Type>2</Type>", "<K16>4</K16>"});
    TProject project;
    const std::vector<std::pair<const char16_t*, bool>> slots = {
        {u"Fixed.xml", false},
        {u"Presetting.xml", true},
        {u"Orifice.xml", false},
        // Neither a missing nor an escaping valve inherits the valve loaded before it.
        {u"Missing.xml", true},
        {u"Fixed.xml", false},
        {u"../Maker/Fixed.xml", true},
        {u"Fixed.xml", false}};
    project.Branch_Count = static_cast<int32_t>(slots.size()) - 1;
    for (size_t i = 0; i < slots.size(); ++i) {
        project.Branches[i].Manufacturer = u"Maker";
        project.Branches[i].Valve = slots[i].first;
        project.Branches[i].ValveOk = !slots[i].second;
    }
    project.Branches[slots.size()].Manufacturer = u"Maker";
    project.Branches[slots.size()].Valve = u"Presetting.xml";

    CatalogueValveCheck check;
    RefreshValveFlags(project, check);
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(project.Branches[i].ValveOk, slots[i].second) << "slot " << i;
    EXPECT_FALSE(project.Branches[slots.size()].ValveOk);
    EXPECT_EQ(CurrentValve.Valve, u"Fixed.xml");
    EXPECT_EQ(CurrentValve.Type, 9);
}

TEST(CatalogueValveCheck, AnswersNoForTheCurrentValveGivenByItsKv) {
    test::FixtureCatalogue catalogue;
    const test::ScopedValve valve{CurrentValve};
    catalogue.WriteValve("Maker", "Presetting.xml", {"<Type>0</Type>", "<K01>1</K01>"});
    TBranch slot;
    slot.Manufacturer = u"Maker";
    slot.Valve = u"Presetting.xml";
    CurrentValve.IsDirectKv = true;
    CatalogueValveCheck check;
    EXPECT_FALSE(check.ValveOk(slot));
    CurrentValve.IsDirectKv = false;
    EXPECT_TRUE(check.ValveOk(slot));
    EXPECT_EQ(CurrentValve.Manufacturer, u"Maker");
}

} // namespace
} // namespace tarvio
