#include "units/flow.h"

#include "common/number.h"
#include "lang/translate.h"
#include "units/unit_row.h"
#include "units/value_text.h"

#include <algorithm>

namespace tarvio {

FlowValue CurrentFlow;

namespace {

// US gallons per litre.
constexpr double kGallonsPerLitre = 0.2641708;

constexpr UnitRow kFlowUnits[kFlowUnitCount] = {
    {u"m3/s", static_cast<float>(1.0 / 3600000), 1},
    {u"m3/min", static_cast<float>(1.0 / 60000), 1},
    {u"m3/h", 0.001f, 1},
    {u"l/s", static_cast<float>(1.0 / 3600), 3},
    {u"l/min", static_cast<float>(1.0 / 60), 0},
    {u"l/h", 1.0f, 0},
    {u"gal/s", static_cast<float>(kGallonsPerLitre / 3600), 3},
    {u"gal/m", static_cast<float>(kGallonsPerLitre / 60), 2},
    {u"gal/h", static_cast<float>(kGallonsPerLitre), 1},
};

const UnitRow& Row(FlowUnit unit) {
    return RowOf(kFlowUnits, unit);
}

} // namespace

double FlowFactor(const FlowValue& flow) {
    return Row(flow.unit).factor;
}

int FlowDecimals(const FlowValue& flow) {
    return Row(flow.unit).decimals;
}

bool IsValidFlow(const FlowValue& flow) {
    return flow.value >= 0 && flow.value <= 10000000;
}

Text FlowText(const FlowValue& flow) {
    if (!IsValidFlow(flow))
        return u"-----";
    return ScaledValueText(flow.value, FlowFactor(flow), FlowDecimals(flow));
}

Text FlowText(double litresPerHour) {
    return FlowText(FlowValue{litresPerHour, CurrentFlow.unit});
}

Text FlowUnitName(const FlowValue& flow) {
    return Row(flow.unit).symbol;
}

Text FlowUnitSuffix(const FlowValue& flow) {
    return UnitSuffix(Row(flow.unit));
}

Text FlowCaption(std::u16string_view label, const FlowValue& flow) {
    const Text shown = label.empty() ? Translate(u"Flow") : Text(label);
    return shown + FlowUnitSuffix(flow);
}

Text FlowCaption(std::u16string_view label) {
    return FlowCaption(label, CurrentFlow);
}

double FlowFromText(FlowValue& flow, std::u16string_view text) {
    flow.value = ParseNumber(text) / FlowFactor(flow);
    return flow.value;
}

FlowUnit ClampFlowUnit(int32_t code) {
    return std::clamp(code, 0, kFlowUnitCount - 1);
}

} // namespace tarvio
