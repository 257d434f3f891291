/*
 * Checks how stored pressures, flows and temperatures are shown, along with the unit names,
 * factors and code limits behind that text. A value is multiplied by the factor of its unit code
 * and rounded to that unit's decimals; a value outside the range of its quantity becomes dashes.
 * The parameterised cases go through the current locale, which supplies the decimal separator.
 */
#include "core/common/user_locale.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/units/temperature.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

enum class Quantity { Pressure, Flow, Temperature };

struct ValueCase {
    Quantity quantity;
    int unit;
    // Held in the base unit whatever the unit code: pascals for a pressure, litres per hour for a
    // flow.
    double value;
    const char16_t* point;
    const char16_t* comma;
};

class ValueTextTest : public testing::TestWithParam<ValueCase> {
protected:
    static Text TextOf(const ValueCase& c) {
        switch (c.quantity) {
        case Quantity::Pressure:
            return PressureText(PressureValue{c.value, c.unit});
        case Quantity::Flow:
            return FlowText(FlowValue{c.value, c.unit});
        // A temperature has no unit code, so c.unit is ignored here and the table gives 0.
        case Quantity::Temperature:
            return TemperatureText(c.value);
        }
        // Reached only for a value that is none of the enumerators; without it such a value would
        // run off the end of the function.
        return {};
    }
    test::ScopedLocale locale_;
};

TEST_P(ValueTextTest, ShowsTheValueInItsUnitWithEitherSeparator) {
    const ValueCase& c = GetParam();
    UserLocale locale;
    locale.decimalSeparator = u'.';
    SetCurrentLocale(locale);
    EXPECT_EQ(TextOf(c), c.point);
    // The same value is asked for again after the change, so a separator remembered from the first
    // call would fail here.
    locale.decimalSeparator = u',';
    SetCurrentLocale(locale);
    EXPECT_EQ(TextOf(c), c.comma);
}

constexpr Quantity P = Quantity::Pressure;
constexpr Quantity F = Quantity::Flow;
constexpr Quantity T = Quantity::Temperature;

// The limits themselves are still shown: 2000000 Pa gives 2000.0 kPa and 2000000.01 gives dashes;
// at the low end -200000 passes and -200000.5 does not. Flows stop at 10000000 l/h, temperatures
// at -50 and 150. Halves round away from zero, as 21.25 to 21.3 and -21.25 to -21.3. Pressure
// codes 11 and -1 have no unit, so 12.25 is shown unscaled with one decimal.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ValueTextTest,
    testing::Values(
        // The single-precision factor 0.01 puts these just below the half.
        ValueCase{P, 1, 150, u"1", u"1"}, ValueCase{P, 1, 250, u"2", u"2"},
        ValueCase{P, 4, 250, u"2", u"2"}, ValueCase{P, 0, 1234.5, u"1235", u"1235"},
        ValueCase{P, 2, 12500, u"12.5", u"12,5"}, ValueCase{P, 3, 2000000, u"2.0000", u"2,0000"},
        ValueCase{P, 5, 100000, u"1.000", u"1,000"}, ValueCase{P, 6, 10000, u"1.45", u"1,45"},
        ValueCase{P, 7, 10000, u"0.102", u"0,102"}, ValueCase{P, 8, 10000, u"1.02", u"1,02"},
        ValueCase{P, 9, 10000, u"1020", u"1020"}, ValueCase{P, 10, 10000, u"75", u"75"},
        ValueCase{P, 2, 2000000, u"2000.0", u"2000,0"},
        ValueCase{P, 2, 2000000.01, u"-----", u"-----"},
        ValueCase{P, 2, -200000, u"-200.0", u"-200,0"},
        ValueCase{P, 2, -200000.5, u"-----", u"-----"},
        // A negative value that rounds to zero shows no minus sign.
        ValueCase{P, 2, -20, u"0.0", u"0,0"}, ValueCase{P, 11, 12.25, u"12.3", u"12,3"},
        ValueCase{P, -1, 12.25, u"12.3", u"12,3"}, ValueCase{F, 0, 1000, u"0.0", u"0,0"},
        ValueCase{F, 1, 1000, u"0.0", u"0,0"}, ValueCase{F, 1, 60000, u"1.0", u"1,0"},
        ValueCase{F, 2, 1000, u"1.0", u"1,0"}, ValueCase{F, 3, 1000, u"0.278", u"0,278"},
        ValueCase{F, 4, 1000, u"17", u"17"}, ValueCase{F, 5, 1000, u"1000", u"1000"},
        ValueCase{F, 6, 1000, u"0.073", u"0,073"}, ValueCase{F, 7, 1000, u"4.40", u"4,40"},
        ValueCase{F, 8, 1000, u"264.2", u"264,2"}, ValueCase{F, 5, 0, u"0", u"0"},
        ValueCase{F, 5, -1000, u"-----", u"-----"},
        ValueCase{F, 5, 10000000, u"10000000", u"10000000"},
        ValueCase{F, 5, 10000000.5, u"-----", u"-----"}, ValueCase{T, 0, 21.25, u"21.3", u"21,3"},
        ValueCase{T, 0, -21.25, u"-21.3", u"-21,3"}, ValueCase{T, 0, -0.04, u"0.0", u"0,0"},
        // Rounded to 10 significant digits first, so this is the half that rounds up.
        ValueCase{T, 0, 20.04999999999, u"20.1", u"20,1"}, ValueCase{T, 0, 150, u"150.0", u"150,0"},
        ValueCase{T, 0, -50, u"-50.0", u"-50,0"}, ValueCase{T, 0, 150.01, u"-----", u"-----"},
        ValueCase{T, 0, -1000, u"-----", u"-----"}));

TEST(UnitSymbols, NameEveryCodeAndShowDashesOutsideTheTables) {
    const char16_t* pressures[] = {u"Pa",  u"hPa", u"kPa", u"MPa",  u"mbar", u"bar",
                                   u"psi", u"at",  u"mWs", u"mmWs", u"mmHg", u"---"};
    // Runs one past the last code, 10, so that the dashes for code 11 are checked too.
    for (int unit = 0; unit < 12; ++unit)
        EXPECT_EQ(PressureUnitName({0, unit}), pressures[unit]) << unit;
    const char16_t* flows[] = {u"m3/s", u"m3/min", u"m3/h",  u"l/s",   u"l/min",
                               u"l/h",  u"gal/s",  u"gal/m", u"gal/h", u"---"};
    for (int unit = 0; unit < 10; ++unit)
        EXPECT_EQ(FlowUnitName({0, unit}), flows[unit]) << unit;
    EXPECT_EQ(PressureUnitName({0, -1}), u"---");
    EXPECT_EQ(FlowUnitName({0, -1}), u"---");
    // An unknown code falls back to factor 1, which leaves the number in the base unit.
    EXPECT_EQ(PressureFactor({0, 42}), 1.0);
    EXPECT_EQ(FlowDecimals({0, 9}), 1);
    EXPECT_EQ(PressureUnitSuffix({0, 2}), u" [kPa]");
    EXPECT_EQ(FlowUnitSuffix({0, 2}), u" [m3/h]");
}

TEST(UnitFactors, AreTheNearestSinglePrecisionNumbers) {
    EXPECT_EQ(PressureFactor({0, 1}), static_cast<double>(0.01f));
    // Fails if the factor is ever kept as a double, which would move 150 Pa from 1 hPa to 2.
    EXPECT_NE(PressureFactor({0, 1}), 0.01);
    EXPECT_EQ(FlowFactor({0, 8}), static_cast<double>(0.2641708f));
    // The division by 60 is done in double and rounded to float once; dividing an already rounded
    // float could end on a neighbouring number.
    EXPECT_EQ(FlowFactor({0, 7}), static_cast<double>(static_cast<float>(0.2641708 / 60)));
}

// A code outside the table goes to the nearer end: 42 becomes 10, the last pressure unit, and -3
// becomes 0.
TEST(UnitCodes, AreClampedIntoTheirTables) {
    EXPECT_EQ(ClampPressureUnit(42), 10);
    EXPECT_EQ(ClampPressureUnit(-3), 0);
    EXPECT_EQ(ClampFlowUnit(9), 8);
    EXPECT_EQ(ClampFlowUnit(4), 4);
}

} // namespace
} // namespace tarvio
