/*
 * Holds the rules by which one field of a property page becomes a stored value. A field left as it
 * was filled gives back the model's value without its text being read; a changed one is parsed,
 * converted to the stored unit where it has one, and tested against its limits. An empty result
 * means a fault, and the caller chooses the message. The presetting checks also depend on the
 * valve, whose range and flags reach them through RangeOf.
 */
#include "core/main/page_field.h"

#include "core/common/number.h"
#include "core/project/project.h"
#include "core/units/date_text.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"

#include <algorithm>

namespace tarvio {

namespace {

constexpr double kMinPressure = -200000; // Pa
constexpr double kMaxPressure = 2000000; // Pa
constexpr double kMinFlow = 0;           // l/h
constexpr double kMaxFlow = 10000000;    // l/h

// Both ends belong to the range: with 0 to 8, the value 8 passes and 8.01 does not.
bool InRange(double value, const PresettingRange& valve) {
    return value >= valve.A01 && value <= valve.A02;
}

// A changed presetting text of a valve with presetting: a number within the range.
std::optional<double> TypedPresetting(std::u16string_view text, const PresettingRange& valve) {
    const std::optional<double> value = TryParseNumber(text);
    if (!value || !InRange(*value, valve))
        return std::nullopt;
    return value;
}

} // namespace

PresettingRange RangeOf(const TValve& valve) {
    return {HasPresetting(valve), valve.A01, valve.A02, PresettingHoldsKv(valve)};
}

bool LeavesEmpty(const PageText& field, std::u16string_view model) {
    // An unchanged field is judged by the slot and not by its text, so a list that shows an entry
    // does not hide a slot that has none.
    return field.Changed() ? field.shown.empty() : model.empty();
}

Text StoredText(std::u16string_view typed) {
    Text text(typed);
    std::replace_if(
        text.begin(), text.end(), [](char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; },
        u' ');
    return text;
}

Text StoredName(std::u16string_view typed) {
    Text name = StoredText(typed);
    size_t end = 0;
    // Counts characters while the end advances in UTF-16 units: 21 plain letters and one surrogate
    // pair are 22 characters, and all 23 units are kept.
    for (size_t characters = 0; end < name.size() && characters < kMaxNameLength; ++characters)
        end += CharacterAt(name, end).units;
    name.resize(end);
    return name;
}

Text StoredDate(std::u16string_view typed) {
    return NormaliseDateText(StoredText(typed));
}

std::optional<double> CheckedPressure(const PageText& field, double model) {
    if (!field.Changed())
        return model;
    // Tested before the conversion, which hands back just a number and so gives this function no
    // sign of a text that cannot be read.
    if (!TryParseNumber(field.shown))
        return std::nullopt;
    PressureValue pressure{0, CurrentPressure.unit};
    const double pascal = PressureFromText(pressure, field.shown);
    // The limits are in Pa, so they are compared after the conversion: 2000 typed in kPa is
    // 2000000 Pa and still passes.
    if (pascal > kMaxPressure || pascal < kMinPressure)
        return std::nullopt;
    return pascal;
}

std::optional<double> CheckedFlow(const PageText& field, double model) {
    if (!field.Changed())
        return model;
    if (!TryParseNumber(field.shown))
        return std::nullopt;
    FlowValue flow{0, CurrentFlow.unit};
    const double litresPerHour = FlowFromText(flow, field.shown);
    // As for the pressure, the limits apply to the converted value: 10000 typed in m3/h is
    // 10000000 l/h, the highest flow accepted.
    if (litresPerHour > kMaxFlow || litresPerHour < kMinFlow)
        return std::nullopt;
    return litresPerHour;
}

std::optional<double> CheckedInitialPresetting(const PageText& field, double model,
                                               const PresettingRange& valve, bool valveChanged) {
    if (!valve.hasPresetting)
        return kPresettingNotSet;
    if (!field.Changed()) {
        // With the same valve the stored value is kept untested, even one outside the range.
        if (valveChanged && !InRange(model, valve))
            return std::nullopt;
        return model;
    }
    return TypedPresetting(field.shown, valve);
}

std::optional<double> CheckedPresetting(const PageText& field, double model,
                                        const PresettingRange& valve, bool valveChanged) {
    // A valve given by its Kv goes on to the range test here, although the initial presetting
    // check has already stored its value as not set.
    if (!valve.hasPresetting && !valve.kvInPresetting)
        return kPresettingNotSet;
    if (!field.Changed()) {
        // A value that is not set is exempt, since it is no number to hold against the new range.
        if (valveChanged && model != kPresettingNotSet && !InRange(model, valve))
            return std::nullopt;
        return model;
    }
    // Must come before the parse, which would turn the empty text into a fault.
    if (field.shown.empty())
        return kPresettingNotSet;
    return TypedPresetting(field.shown, valve);
}

} // namespace tarvio
