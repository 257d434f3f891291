#pragma once

#include "core/common/text.h"
#include "core/units/unit_row.h"

#include <cstdint>
#include <string_view>

namespace tarvio {

// Code of a flow unit: 0 m3/s, 1 m3/min, 2 m3/h, 3 l/s, 4 l/min, 5 l/h, 6 gal/s, 7 gal/m,
// 8 gal/h; any other code shows "---" with factor 1 and one decimal.
using FlowUnit = int32_t;

inline constexpr FlowUnit kFlowUnitCount = 9;
inline constexpr FlowUnit kDefaultFlowUnit = 1;

// A flow held in litres per hour together with the unit it is shown in.
struct FlowValue {
    double value = 0;
    FlowUnit unit = kDefaultFlowUnit;
};

// The user's flow unit; its value is scratch space for callers.
extern FlowValue CurrentFlow;

// The flow units in the order of their codes.
const UnitTable& FlowUnits();

double FlowFactor(const FlowValue& flow);
int FlowDecimals(const FlowValue& flow);
bool IsValidFlow(const FlowValue& flow);
// The value in its unit with the unit's decimals, or "-----" outside 0..10000000 l/h.
Text FlowText(const FlowValue& flow);
// FlowText of a value in l/h in the unit of CurrentFlow.
Text FlowText(double litresPerHour);
Text FlowUnitName(const FlowValue& flow);
// " [" + symbol + "]"
Text FlowUnitSuffix(const FlowValue& flow);
// label + " [" + symbol + "]"; an empty label is the translation of "Flow".
Text FlowCaption(std::u16string_view label, const FlowValue& flow);
Text FlowCaption(std::u16string_view label);
// Stores the flow in l/h that the typed text gives in the value's unit, and returns it.
double FlowFromText(FlowValue& flow, std::u16string_view text);
// A code brought into 0..8.
FlowUnit ClampFlowUnit(int32_t code);

} // namespace tarvio
