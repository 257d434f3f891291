#include "units/pressure.h"

#include "common/number.h"
#include "lang/translate.h"
#include "units/unit_row.h"
#include "units/value_text.h"

#include <algorithm>

namespace tarvio {

PressureValue CurrentPressure;

namespace {

constexpr UnitRow kPressureUnits[kPressureUnitCount] = {
    {u"Pa", 1.0f, 0},       {u"hPa", 0.01f, 0},    {u"kPa", 0.001f, 1},     {u"MPa", 0.000001f, 4},
    {u"mbar", 0.01f, 0},    {u"bar", 0.00001f, 3}, {u"psi", 0.000145f, 2},  {u"at", 0.0000102f, 3},
    {u"mWs", 0.000102f, 2}, {u"mmWs", 0.102f, 0},  {u"mmHg", 0.007501f, 0},
};

const UnitRow& Row(PressureUnit unit) {
    return RowOf(kPressureUnits, unit);
}

} // namespace

double PressureFactor(const PressureValue& pressure) {
    return Row(pressure.unit).factor;
}

int PressureDecimals(const PressureValue& pressure) {
    return Row(pressure.unit).decimals;
}

bool IsValidPressure(const PressureValue& pressure) {
    return pressure.value >= -200000 && pressure.value <= 2000000;
}

Text PressureText(const PressureValue& pressure) {
    if (!IsValidPressure(pressure))
        return u"-----";
    return ScaledValueText(pressure.value, PressureFactor(pressure), PressureDecimals(pressure));
}

Text PressureText(double pascal) {
    return PressureText(PressureValue{pascal, CurrentPressure.unit});
}

Text PressureUnitName(const PressureValue& pressure) {
    return Row(pressure.unit).symbol;
}

Text PressureUnitSuffix(const PressureValue& pressure) {
    return UnitSuffix(Row(pressure.unit));
}

Text PressureCaption(std::u16string_view label, const PressureValue& pressure) {
    const Text shown = label.empty() ? Translate(u"Pressure") : Text(label);
    return shown + PressureUnitSuffix(pressure);
}

Text PressureCaption(std::u16string_view label) {
    return PressureCaption(label, CurrentPressure);
}

double PressureFromText(PressureValue& pressure, std::u16string_view text) {
    pressure.value = ParseNumber(text) / PressureFactor(pressure);
    return pressure.value;
}

PressureUnit ClampPressureUnit(int32_t code) {
    return std::clamp(code, 0, kPressureUnitCount - 1);
}

} // namespace tarvio
