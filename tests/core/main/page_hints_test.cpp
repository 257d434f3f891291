#include "common/user_locale.h"
#include "main/page_hints.h"
#include "units/flow.h"
#include "units/pressure.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

class PageHintsTest : public testing::Test {
protected:
    void TearDown() override {
        SetCurrentLocale(UserLocale{});
        CurrentPressure.unit = kDefaultPressureUnit;
        CurrentFlow.unit = kDefaultFlowUnit;
    }
};

TEST_F(PageHintsTest, RangesInTheCurrentUnits) {
    CurrentPressure.unit = 2;
    CurrentFlow.unit = 2;
    EXPECT_EQ(PressureRangeHint(), u"[ -200.0 to 2000.0 ]");
    EXPECT_EQ(FlowRangeHint(), u"[ 0.0 to 10000.0 ]");
    CurrentPressure.unit = 5;
    CurrentFlow.unit = 5;
    EXPECT_EQ(PressureRangeHint(), u"[ -2.000 to 20.000 ]");
    EXPECT_EQ(FlowRangeHint(), u"[ 0 to 10000000 ]");
}

TEST_F(PageHintsTest, PresettingRangeAlwaysWithAPoint) {
    UserLocale locale;
    locale.decimalSeparator = u',';
    SetCurrentLocale(locale);
    TValve valve;
    valve.A01 = 0;
    valve.A02 = 8;
    EXPECT_EQ(PresettingHint(valve), u"[ 0.00 to 8.00 ]");
    valve.A01 = 0.5;
    valve.A02 = 12.345;
    EXPECT_EQ(PresettingHint(valve), u"[ 0.50 to 12.35 ]");
}

} // namespace
} // namespace tarvio
