#pragma once

#include "core/common/text.h"
#include "core/valves/valve.h"

namespace tarvio {

// Whether a presetting could be suggested, or the one reason why not.
enum class AdviceOutcome {
    Suggested,
    // "Valve has no presetting": the kind has none, or the valve is given by its Kv alone.
    NoPresetting,
    // "Enter the pressure and the requested flow": either is not above 0 or out of its range.
    MissingValues,
    // "Flow not reachable at this pressure": the requested flow lies outside the flows at both
    // ends of the presetting range, or the flow cannot be computed at one of them.
    NotReachable,
    // "No unique presetting": the flow over the range meets the requested flow more than once
    // (or has a gap where it cannot be computed).
    NotUnique,
};

struct PresettingAdvice {
    AdviceOutcome outcome = AdviceOutcome::MissingValues;
    // When Suggested: the presetting to turn the valve to, within [A01, A02].
    double presetting = 0;
    // When NotReachable: the flows (l/h) at A01 and at A02, as FlowFromPressure gives them.
    double flowAtA01 = 0;
    double flowAtA02 = 0;
};

// The presetting within [A01, A02] at which the valve gives the requested flow (l/h) at the
// differential pressure dp (Pa), or why there is none. Works on a copy: the valve's presetting
// and derived values stay as they are.
PresettingAdvice SuggestPresetting(const TValve& valve, double dp, double requestedFlow);

// The reason of an advice in the current language; for a flow not reachable, followed by the
// flows at A01 and at A02 in the current flow unit. Empty for a suggestion.
Text AdviceReasonText(const PresettingAdvice& advice);

} // namespace tarvio
