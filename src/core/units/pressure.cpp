/*
 * Gives pressures in pascal their text and captions by handing one constant table to the shared
 * unit functions. A PressureValue carries its unit code, which selects the row, so a change of
 * unit alters the display and not the pascal value. Calls without a PressureValue take the unit
 * from the global CurrentPressure.
 */
#include "core/units/pressure.h"

#include "core/lang/translate.h"

namespace tarvio {

PressureValue CurrentPressure;

namespace {

// New units belong at the end, with kPressureUnitCount raised, as the codes are positions here.
// Each factor is units per pascal: 250000 Pa times 0.00001 is 2.5 bar.
constexpr UnitRow kPressureUnits[kPressureUnitCount] = {
    {u"Pa", 1.0f, 0},       {u"hPa", 0.01f, 0},    {u"kPa", 0.001f, 1},     {u"MPa", 0.000001f, 4},
    {u"mbar", 0.01f, 0},    {u"bar", 0.00001f, 3}, {u"psi", 0.000145f, 2},  {u"at", 0.0000102f, 3},
    {u"mWs", 0.000102f, 2}, {u"mmWs", 0.102f, 0},  {u"mmHg", 0.007501f, 0},
};

constexpr UnitTable kPressureTable = {kPressureUnits, -200000, 2000000, Translatable(u"Pressure")};

} // namespace

const UnitTable& PressureUnits() {
    return kPressureTable;
}

double PressureFactor(const PressureValue& pressure) {
    return RowOf(kPressureTable, pressure.unit).factor;
}

int PressureDecimals(const PressureValue& pressure) {
    return RowOf(kPressureTable, pressure.unit).decimals;
}

bool IsValidPressure(const PressureValue& pressure) {
    return IsInRange(kPressureTable, pressure.value);
}

Text PressureText(const PressureValue& pressure) {
    return QuantityText(kPressureTable, pressure.value, pressure.unit);
}

Text PressureText(double pascal) {
    return PressureText(PressureValue{pascal, CurrentPressure.unit});
}

Text PressureUnitName(const PressureValue& pressure) {
    return RowOf(kPressureTable, pressure.unit).symbol;
}

Text PressureUnitSuffix(const PressureValue& pressure) {
    return UnitSuffix(kPressureTable, pressure.unit);
}

Text PressureCaption(std::u16string_view label, const PressureValue& pressure) {
    return UnitCaption(kPressureTable, label, pressure.unit);
}

Text PressureCaption(std::u16string_view label) {
    return PressureCaption(label, CurrentPressure);
}

// The number is divided by the unit's factor, 2 kPa giving about 2000 Pa, and stored without a
// range check, which is left to IsValidPressure.
double PressureFromText(PressureValue& pressure, std::u16string_view text) {
    return pressure.value = QuantityFromText(kPressureTable, text, pressure.unit);
}

PressureUnit ClampPressureUnit(int32_t code) {
    return ClampUnit(kPressureTable, code);
}

} // namespace tarvio
