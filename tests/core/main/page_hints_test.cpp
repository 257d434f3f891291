/*
 * Checks the hint texts of a page: the pressure and flow ranges in the units currently set, and
 * the presetting range, caption and flags that follow from a valve. The hint functions take no
 * unit or locale argument, so each test that depends on these sets them first through scoped
 * guards.
 */
#include "core/main/page_hints.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(PageHints, RangesInTheCurrentUnits) {
    {
        const test::ScopedPressureUnit kPa{2};
        const test::ScopedFlowUnit cubicMetresPerHour{2};
        EXPECT_EQ(PressureRangeHint(), u"[ -200.0 to 2000.0 ]");
        EXPECT_EQ(FlowRangeHint(), u"[ 0.0 to 10000.0 ]");
    }
    // The kPa guards end with the block above before these are made, so the two sets of units
    // never nest.
    const test::ScopedPressureUnit bar{5};
    const test::ScopedFlowUnit litresPerHour{5};
    // The limits are the same quantities as before: 2000 kPa is 20 bar and 10000 m3/h is 10000000
    // l/h. Only the number and its decimals follow the unit.
    EXPECT_EQ(PressureRangeHint(), u"[ -2.000 to 20.000 ]");
    EXPECT_EQ(FlowRangeHint(), u"[ 0 to 10000000 ]");
}

TEST(PageHints, PresettingRangeAlwaysWithAPoint) {
    UserLocale comma;
    comma.decimalSeparator = u',';
    // With a comma set, a hint that followed the locale would show 0,00.
    const test::ScopedLocale locale{comma};
    TValve valve;
    valve.A01 = 0;
    valve.A02 = 8;
    EXPECT_EQ(PresettingRangeHint(valve), u"[ 0.00 to 8.00 ]");
    valve.A01 = 0.5;
    // 12.345 has to show as 12.35, so the hint rounds to two decimals and does not cut.
    valve.A02 = 12.345;
    EXPECT_EQ(PresettingRangeHint(valve), u"[ 0.50 to 12.35 ]");
}

TEST(PageHints, PresettingFieldsFollowTheValveOfTheTypeShown) {
    struct Case {
        const char* what;
        uint8_t kind;
        bool directKv;
        bool typeShown;
        bool initial;
        bool presetting;
        const char16_t* caption;
        const char16_t* hint;
    };
    // A valve of kind kDirectKvKind loses the initial presetting but keeps the presetting under
    // the Kv caption, while IsDirectKv turns both off. Without a type shown the valve's data is
    // ignored and the plain caption returns.
    const Case cases[] = {
        {"with presetting", 0, false, true, true, true, u"Presetting", u"[ 0.50 to 8.00 ]"},
        {"no type shown", 0, false, false, false, false, u"Presetting", u""},
        {"without presetting", 9, false, true, false, false, u"Presetting", u""},
        {"given by its Kv", kDirectKvKind, false, true, false, true, u"Kv [m3/h]",
         u"[ 0.50 to 8.00 ]"},
        {"given by its Kv, no type shown", kDirectKvKind, false, false, false, false, u"Presetting",
         u""},
        {"a direct Kv of its own", 0, true, true, false, false, u"Presetting", u""},
    };
    for (const Case& c : cases) {
        TValve valve;
        valve.Type = c.kind;
        valve.IsDirectKv = c.directKv;
        valve.A01 = 0.5;
        valve.A02 = 8;
        const PresettingFields fields = PresettingFieldsOf(valve, c.typeShown);
        EXPECT_EQ(fields.initialPresetting, c.initial) << c.what;
        EXPECT_EQ(fields.presetting, c.presetting) << c.what;
        EXPECT_EQ(fields.presettingCaption, c.caption) << c.what;
        EXPECT_EQ(fields.rangeHint, c.hint) << c.what;
    }
}

} // namespace
} // namespace tarvio
