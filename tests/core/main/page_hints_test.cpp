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
    const test::ScopedPressureUnit bar{5};
    const test::ScopedFlowUnit litresPerHour{5};
    EXPECT_EQ(PressureRangeHint(), u"[ -2.000 to 20.000 ]");
    EXPECT_EQ(FlowRangeHint(), u"[ 0 to 10000000 ]");
}

// A catalogue whose current language reads "to" as "bis".
CatalogueState GermanTo() {
    CatalogueState catalogue;
    catalogue.languages.resize(2);
    catalogue.current = 1;
    catalogue.table = {{u"to", u"bis"}};
    return catalogue;
}

TEST(PageHints, RangesInTheUsersDecimalSeparatorAndLanguage) {
    struct Case {
        char16_t separator;
        bool german;
        const char16_t* presetting;
        const char16_t* pressure;
        const char16_t* flow;
    };
    const Case cases[] = {
        {u'.', false, u"[ 0.50 to 12.35 ]", u"[ -200.0 to 2000.0 ]", u"[ 0.0 to 10000.0 ]"},
        {u',', false, u"[ 0,50 to 12,35 ]", u"[ -200,0 to 2000,0 ]", u"[ 0,0 to 10000,0 ]"},
        {u',', true, u"[ 0,50 bis 12,35 ]", u"[ -200,0 bis 2000,0 ]", u"[ 0,0 bis 10000,0 ]"},
        {u'.', true, u"[ 0.50 bis 12.35 ]", u"[ -200.0 bis 2000.0 ]", u"[ 0.0 bis 10000.0 ]"},
    };
    const test::ScopedPressureUnit kPa{2};
    const test::ScopedFlowUnit cubicMetresPerHour{2};
    TValve valve;
    valve.A01 = 0.5;
    valve.A02 = 12.345;
    for (const Case& c : cases) {
        const test::ScopedLocale locale{UserLocale{c.separator}};
        const test::ScopedMessageCatalogue catalogue;
        if (c.german)
            RestoreCatalogue(GermanTo());
        EXPECT_EQ(PresettingRangeHint(valve), c.presetting);
        EXPECT_EQ(PressureRangeHint(), c.pressure);
        EXPECT_EQ(FlowRangeHint(), c.flow);
    }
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
