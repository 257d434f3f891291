#include "core/main/presetting_suggestion.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"
#include "core/main/page_field.h"
#include "core/valves/presetting_advice.h"

#include <cmath>

namespace tarvio {

namespace {

// The presetting in hundredths, as the field shows it. Where plain rounding would leave the
// range, it rounds towards the inside, so that Ok takes the text Use puts into the field.
double InHundredths(double presetting, const TValve& valve) {
    const double hundredths = presetting * 100;
    const double rounded = std::round(hundredths) / 100;
    if (rounded < valve.A01)
        return std::ceil(hundredths) / 100;
    if (rounded > valve.A02)
        return std::floor(hundredths) / 100;
    return rounded;
}

PresettingSuggestion Reason(const Text& text) {
    return {text, std::nullopt};
}

} // namespace

PresettingSuggestion SuggestPresettingOnPage(const BranchPage& page, const TBranch& branch,
                                             const TValve& valve) {
    // The page's valve stands for the lists only once both are chosen, as Ok requires.
    if (LeavesEmpty(page.manufacturer, branch.Manufacturer))
        return Reason(Translate(u"Select manufacturer"));
    if (LeavesEmpty(page.type, branch.Valve))
        return Reason(Translate(u"Select type"));

    // A text Ok would refuse is no value, as an empty one.
    const double dp = CheckedPressure(page.pressure, branch.Pressure).value_or(0);
    const double requestedFlow = CheckedFlow(page.requestedFlow, branch.Request_Flow).value_or(0);
    const PresettingAdvice advice = SuggestPresetting(valve, dp, requestedFlow);
    if (advice.outcome != AdviceOutcome::Suggested)
        return Reason(AdviceReasonText(advice));

    const Text shown =
        FormatFixed(InHundredths(advice.presetting, valve), 2, CurrentLocale().decimalSeparator);
    return {shown, shown};
}

} // namespace tarvio
