#include "main/page_hints.h"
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

TEST(PageHints, PresettingRangeAlwaysWithAPoint) {
    UserLocale comma;
    comma.decimalSeparator = u',';
    const test::ScopedLocale locale{comma};
    TValve valve;
    valve.A01 = 0;
    valve.A02 = 8;
    EXPECT_EQ(PresettingRangeHint(valve), u"[ 0.00 to 8.00 ]");
    valve.A01 = 0.5;
    valve.A02 = 12.345;
    EXPECT_EQ(PresettingRangeHint(valve), u"[ 0.50 to 12.35 ]");
}

} // namespace
} // namespace tarvio
