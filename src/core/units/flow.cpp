/*
 * Binds the general unit table functions to flows, with litres per hour as the base unit. A unit
 * code picks its row by position, and the row's factor turns the base value into the shown one;
 * typed text goes the opposite way. Overloads that take no FlowValue use the unit of the global
 * CurrentFlow.
 */
#include "core/units/flow.h"

#include "core/lang/translate.h"

namespace tarvio {

FlowValue CurrentFlow;

namespace {

// US gallons per litre.
constexpr double kGallonsPerLitre = 0.2641708;

// The position of a row is its unit code, so moving or inserting one would change what stored
// codes mean. Factors are units per l/h: 3600 l/h times 1/3600 gives 1 l/s.
constexpr UnitRow kFlowUnits[kFlowUnitCount] = {
    {u"m3/s", static_cast<float>(1.0 / 3600000), 1},
    {u"m3/min", static_cast<float>(1.0 / 60000), 1},
    {u"m3/h", 0.001f, 1},
    {u"l/s", static_cast<float>(1.0 / 3600), 3},
    {u"l/min", static_cast<float>(1.0 / 60), 0},
    {u"l/h", 1.0f, 0},
    {u"gal/s", static_cast<float>(kGallonsPerLitre / 3600), 3},
    {u"gal/m", static_cast<float>(kGallonsPerLitre / 60), 2, u"gal/min"},
    {u"gal/h", static_cast<float>(kGallonsPerLitre), 1},
};

constexpr UnitTable kFlowTable = {kFlowUnits, 0, 10000000, Translatable(u"Flow")};

} // namespace

const UnitTable& FlowUnits() {
    return kFlowTable;
}

double FlowFactor(const FlowValue& flow) {
    return RowOf(kFlowTable, flow.unit).factor;
}

int FlowDecimals(const FlowValue& flow) {
    return RowOf(kFlowTable, flow.unit).decimals;
}

bool IsValidFlow(const FlowValue& flow) {
    return IsInRange(kFlowTable, flow.value);
}

Text FlowText(const FlowValue& flow) {
    return QuantityText(kFlowTable, flow.value, flow.unit);
}

// Works on a temporary, so the value held in CurrentFlow stays untouched.
Text FlowText(double litresPerHour) {
    return FlowText(FlowValue{litresPerHour, CurrentFlow.unit});
}

Text FlowUnitName(const FlowValue& flow) {
    return RowOf(kFlowTable, flow.unit).symbol;
}

Text FlowUnitSuffix(const FlowValue& flow) {
    return UnitSuffix(kFlowTable, flow.unit);
}

Text FlowCaption(std::u16string_view label, const FlowValue& flow) {
    return UnitCaption(kFlowTable, label, flow.unit);
}

Text FlowCaption(std::u16string_view label) {
    return FlowCaption(label, CurrentFlow);
}

double FlowFromText(FlowValue& flow, std::u16string_view text) {
    return flow.value = QuantityFromText(kFlowTable, text, flow.unit);
}

FlowUnit ClampFlowUnit(int32_t code) {
    return ClampUnit(kFlowTable, code);
}

} // namespace tarvio
