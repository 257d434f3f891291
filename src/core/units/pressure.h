#pragma once

#include "core/common/text.h"
#include "core/units/unit_row.h"

#include <cstdint>
#include <string_view>

namespace tarvio {

// Code of a pressure unit: 0 Pa, 1 hPa, 2 kPa, 3 MPa, 4 mbar, 5 bar, 6 psi, 7 at, 8 mWs,
// 9 mmWs, 10 mmHg; any other code shows "---" with factor 1 and one decimal.
using PressureUnit = int32_t;

inline constexpr PressureUnit kPressureUnitCount = 11;
inline constexpr PressureUnit kDefaultPressureUnit = 2;

// A pressure held in pascal together with the unit it is shown in.
struct PressureValue {
    double value = 0;
    PressureUnit unit = kDefaultPressureUnit;
};

// The user's pressure unit; its value is scratch space for callers.
extern PressureValue CurrentPressure;

// The pressure units in the order of their codes.
const UnitTable& PressureUnits();

double PressureFactor(const PressureValue& pressure);
int PressureDecimals(const PressureValue& pressure);
bool IsValidPressure(const PressureValue& pressure);
// The value in its unit with the unit's decimals, or "-----" outside -200000..2000000 Pa.
Text PressureText(const PressureValue& pressure);
// PressureText of a value in pascal in the unit of CurrentPressure.
Text PressureText(double pascal);
Text PressureUnitName(const PressureValue& pressure);
// " [" + symbol + "]"
Text PressureUnitSuffix(const PressureValue& pressure);
// label + " [" + symbol + "]"; an empty label is the translation of "Pressure".
Text PressureCaption(std::u16string_view label, const PressureValue& pressure);
Text PressureCaption(std::u16string_view label);
// Stores the pressure in pascal that the typed text gives in the value's unit, and returns it.
double PressureFromText(PressureValue& pressure, std::u16string_view text);
// A code brought into 0..10.
PressureUnit ClampPressureUnit(int32_t code);

} // namespace tarvio
