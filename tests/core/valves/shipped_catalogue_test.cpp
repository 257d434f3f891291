/*
 * Loads the valves of the built program folder through the real catalogue functions and checks
 * them as data. ShippedValves walks the maker list and each maker's types, Loaded turns one such
 * pair and a presetting into a characterised valve, and the tests compare the results. The
 * catalogue functions take no folder argument, so these helpers belong inside tests of the
 * ShippedCatalogue fixture, whose member is set up before the body runs.
 */
#include "core/valves/valve_catalogue.h"
#include "core/valves/valve_document.h"
#include "core/valves/valve_names.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace tarvio {
namespace {

struct ShippedValve {
    Text maker;
    Text typeName;
};

// The shipped valves, read from the built program folder.
class ShippedCatalogue : public testing::Test {
    test::ScopedProgramFolder folder_{test::BuiltProgramFolder() / ""};
};

std::vector<ShippedValve> ShippedValves() {
    std::vector<Text> makers;
    // EXPECT instead of ASSERT, since ASSERT needs a void function. After a failure the result is
    // empty and loops over it check nothing, which the lower bounds on the counts then catch.
    EXPECT_TRUE(LoadMakerList(makers));
    std::vector<ShippedValve> valves;
    for (const Text& maker : makers)
        for (const Text& type : ListValveTypes(maker))
            valves.push_back({maker, type});
    return valves;
}

// The shipped valve at a presetting.
TValve Loaded(const ShippedValve& shipped, double presetting) {
    TValve valve;
    valve.Manufacturer = shipped.maker;
    // The listing gives type names, while the loader wants the file name, so the name is converted
    // back here.
    valve.Valve = FileFromTypeName(shipped.typeName);
    valve.Presetting = presetting;
    EXPECT_TRUE(LoadCharacteristic(valve));
    return valve;
}

std::string Named(const ShippedValve& shipped) {
    return ToUtf8(shipped.maker) + " / " + ToUtf8(shipped.typeName);
}

TEST_F(ShippedCatalogue, HoldsFourMakersAndThirtyTypesOfEveryKind) {
    const std::vector<ShippedValve> valves = ShippedValves();
    std::set<Text> makers;
    std::set<int> kinds;
    for (const ShippedValve& shipped : valves) {
        makers.insert(shipped.maker);
        kinds.insert(Loaded(shipped, 0).Type);
    }
    EXPECT_GE(makers.size(), 4u);
    EXPECT_GE(valves.size(), 30u);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 21}));
}

TEST_F(ShippedCatalogue, EveryValveHasAPositiveKvAtBothEndsOfItsRange) {
    for (const ShippedValve& shipped : ShippedValves()) {
        const TValve range = Loaded(shipped, 0);
        // A direct Kv valve has its presetting as its Kv, so a range starting at 0 would give Kv 0
        // there; 1 is tried instead.
        const double lowest = range.Type == kDirectKvKind ? 1 : range.A01;
        EXPECT_GT(Loaded(shipped, lowest).Kv, 0) << Named(shipped);
        EXPECT_GT(Loaded(shipped, range.A02).Kv, 0) << Named(shipped);
        EXPECT_LE(range.A01, range.A02) << Named(shipped);
    }
}

// What must not fall as the presetting opens, by kind.
std::function<double(const TValve&)> RisingValue(int type) {
    switch (type) {
    case 0:
    case 1:
    case 4:
    case 5:
    case 8:
    case 11:
    case 12:
    case 13:
        return [](const TValve& valve) { return valve.Kv; };
    case 16:
    case 21:
        return [](const TValve& valve) { return valve.ControlledFlow; };
    // For kind 6 the controlled flow is K11 whatever the presetting, so only its product with the
    // presetting can show a fall.
    case 6:
        return [](const TValve& valve) { return valve.Presetting * valve.K[10]; };
    default:
        return nullptr;
    }
}

TEST_F(ShippedCatalogue, OpeningThePresettingNeverLowersKvOrTheControlledFlow) {
    int checked = 0;
    for (const ShippedValve& shipped : ShippedValves()) {
        const TValve range = Loaded(shipped, 0);
        const auto rising = RisingValue(range.Type);
        if (!rising)
            continue;
        ++checked;
        double before = rising(Loaded(shipped, range.A01));
        for (int step = 1; step <= 10; ++step) {
            // Ten equal steps: a range of 1 to 8 gives 4.5 at step 5 and 8 at step 10. Each value
            // is held against the one just before it, and equal values pass.
            const double presetting = range.A01 + (range.A02 - range.A01) * step / 10;
            const double value = rising(Loaded(shipped, presetting));
            EXPECT_GE(value, before) << Named(shipped) << " at " << presetting;
            before = value;
        }
    }
    // Kinds without a rising value are skipped, so this keeps the test from passing with hardly a
    // valve compared.
    EXPECT_GE(checked, 20);
}

TEST_F(ShippedCatalogue, NamesShowTheMarksOfTheirFileNames) {
    const std::vector<ShippedValve> valves = ShippedValves();
    const auto holds = [&](char16_t mark) {
        return std::any_of(valves.begin(), valves.end(), [&](const ShippedValve& shipped) {
            return FileFromTypeName(shipped.typeName).find(mark) != Text::npos;
        });
    };
    EXPECT_TRUE(holds(u'_'));
    EXPECT_TRUE(holds(u'#'));
}

} // namespace
} // namespace tarvio
