/*
 * Checks how typed text becomes a stored pressure or flow, and how captions join a label to a
 * unit. The number read is divided by the factor of the value's unit code, and the result is both
 * returned and stored in the value.
 */
#include "core/common/user_locale.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

class TypedValueTest : public testing::Test {
protected:
    test::ScopedLocale locale_;
};

// The float nearest 0.00001 lies slightly below it, so dividing 1 bar by it gives about
// 100000.0025 Pa instead of 100000.
TEST_F(TypedValueTest, OneBarIsStoredThroughTheSinglePrecisionFactor) {
    PressureValue pressure{0, 5};
    const double stored = PressureFromText(pressure, u"1");
    EXPECT_EQ(stored, 1.0 / static_cast<double>(0.00001f));
    EXPECT_EQ(pressure.value, stored);
    EXPECT_NEAR(stored, 100000.0025, 0.00005);
}

TEST_F(TypedValueTest, OneAndAHalfHectopascalIsJustAbove150Pascal) {
    PressureValue pressure{0, 1};
    EXPECT_NEAR(PressureFromText(pressure, u"1.5"), 150.0000033, 0.0000005);
}

TEST_F(TypedValueTest, PointAndCommaBothReadWhateverTheUserSeparator) {
    for (const char16_t separator : {u'.', u','}) {
        UserLocale locale;
        locale.decimalSeparator = separator;
        SetCurrentLocale(locale);
        FlowValue flow{0, 5};
        EXPECT_EQ(FlowFromText(flow, u"12,5"), 12.5);
        EXPECT_EQ(FlowFromText(flow, u"12.5"), 12.5);
        for (const char16_t* bad : {u"1,234.5", u"abc", u""}) {
            // The 7 shows that a text that cannot be read overwrites the old value with 0 and does
            // not leave it standing.
            flow.value = 7;
            EXPECT_EQ(FlowFromText(flow, bad), 0) << ToUtf8(bad);
            EXPECT_EQ(flow.value, 0);
        }
    }
}

// 5000000 Pa is beyond what PressureText will show, and is stored all the same.
TEST_F(TypedValueTest, NoRangeIsCheckedWhenStoring) {
    PressureValue pressure{0, 0};
    EXPECT_EQ(PressureFromText(pressure, u"5000000"), 5000000);
    FlowValue flow{0, 2};
    EXPECT_NEAR(FlowFromText(flow, u"-3"), -3000, 0.001);
}

TEST(Captions, AnEmptyLabelIsTheWordForTheQuantity) {
    EXPECT_EQ(PressureCaption(u"", PressureValue{0, 2}), u"Pressure [kPa]");
    EXPECT_EQ(FlowCaption(u"", FlowValue{0, 8}), u"Flow [gal/h]");
    EXPECT_EQ(PressureCaption(u"Input pressure", PressureValue{0, 0}), u"Input pressure [Pa]");
    // Code 99 is outside the flow table, so the unit becomes dashes; the label is used as given.
    EXPECT_EQ(FlowCaption(u"Requsted flow", FlowValue{0, 99}), u"Requsted flow [---]");
}

} // namespace
} // namespace tarvio
