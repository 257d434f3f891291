#include "core/valves/presetting_advice.h"

#include "core/lang/translate.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace tarvio {

namespace {

// Evenly spaced presettings, both ends included, at which the flow must meet the requested
// flow once before the search narrows in.
constexpr int kSamples = 200;
// The search stops within this share of the presetting range.
constexpr double kTolerance = 1e-6;
// Enough halvings for any range of doubles; a garbled range cannot make the search endless.
constexpr int kMaxHalvings = 100;

// A flow that is the mark "not computable", no number at all, or below zero is no flow a
// valve can give.
bool IsComputable(double flow) {
    return std::isfinite(flow) && flow >= 0;
}

// The caller's valve turned to other presettings without touching it.
class TrialValve {
public:
    TrialValve(const TValve& valve, double dp) : valve_(valve), dp_(dp) {}

    double FlowAt(double presetting) {
        valve_.Presetting = presetting;
        UpdateKv(valve_);
        return FlowFromPressure(valve_, dp_);
    }

private:
    TValve valve_;
    double dp_;
};

// -1, 0 or 1 as the flow lies below, at or above the requested flow.
int SideOf(double flow, double requestedFlow) {
    return (flow > requestedFlow) - (flow < requestedFlow);
}

// Presettings around the one place where the flow meets the requested flow: from < to on
// either side of it, or from == to at a presetting that gives it exactly.
struct Bracket {
    double from;
    double to;
};

// The one bracket among the samples over [lowest, highest]; none when the flow meets the
// requested flow more than once or cannot be computed at a sample.
std::optional<Bracket> OnlyBracket(TrialValve& trial, double lowest, double highest,
                                   double requestedFlow) {
    int meetings = 0;
    Bracket found{lowest, lowest};
    double previous = lowest;
    int previousSide = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double presetting = std::lerp(lowest, highest, double(i) / (kSamples - 1));
        const double flow = trial.FlowAt(presetting);
        if (!IsComputable(flow))
            return std::nullopt;
        const int side = SideOf(flow, requestedFlow);
        if (side == 0) {
            ++meetings;
            found = {presetting, presetting};
        } else if (previousSide * side < 0) {
            ++meetings;
            found = {previous, presetting};
        }
        previous = presetting;
        previousSide = side;
    }
    if (meetings != 1)
        return std::nullopt;
    return found;
}

// The presetting within the bracket at which the flow meets the requested flow, halved to the
// tolerance; none when the flow cannot be computed on the way.
std::optional<double> Bisect(TrialValve& trial, Bracket bracket, double requestedFlow,
                             double tolerance) {
    const int fromSide = SideOf(trial.FlowAt(bracket.from), requestedFlow);
    for (int i = 0; i < kMaxHalvings && bracket.to - bracket.from > tolerance; ++i) {
        const double middle = std::midpoint(bracket.from, bracket.to);
        const double flow = trial.FlowAt(middle);
        if (!IsComputable(flow))
            return std::nullopt;
        const int side = SideOf(flow, requestedFlow);
        if (side == 0)
            return middle;
        (side == fromSide ? bracket.from : bracket.to) = middle;
    }
    return std::midpoint(bracket.from, bracket.to);
}

// Kinds 4, 5 and 15 turn a differential pressure into a flow through K16 alone.
bool MeasuresOverFixedOrifice(const TValve& valve) {
    return !valve.IsDirectKv && (valve.Type == 4 || valve.Type == 5 || valve.Type == 15);
}

PresettingAdvice Suggested(double presetting) {
    return {AdviceOutcome::Suggested, presetting, 0, 0};
}

PresettingAdvice Because(AdviceOutcome outcome) {
    return {outcome, 0, 0, 0};
}

} // namespace

PresettingAdvice SuggestPresetting(const TValve& valve, double dp, double requestedFlow) {
    if (!HasPresetting(valve))
        return Because(AdviceOutcome::NoPresetting);
    if (MeasuresOverFixedOrifice(valve))
        return Because(AdviceOutcome::FixedOrifice);
    if (!(dp > 0) || !(requestedFlow > 0) || !IsValidPressure({dp}) ||
        !IsValidFlow({requestedFlow}))
        return Because(AdviceOutcome::MissingValues);

    // The range as ClampPresetting keeps presettings: A02 wins when A01 > A02.
    const double lowest = std::min(valve.A01, valve.A02);
    const double highest = valve.A02;
    TrialValve trial(valve, dp);
    const double flowAtLowest = trial.FlowAt(lowest);
    const double flowAtHighest = trial.FlowAt(highest);
    if (!IsComputable(flowAtLowest) || !IsComputable(flowAtHighest) ||
        requestedFlow < std::min(flowAtLowest, flowAtHighest) ||
        requestedFlow > std::max(flowAtLowest, flowAtHighest))
        return {AdviceOutcome::NotReachable, 0, flowAtLowest, flowAtHighest};
    if (lowest == highest)
        return Suggested(lowest);

    const std::optional<Bracket> bracket = OnlyBracket(trial, lowest, highest, requestedFlow);
    if (!bracket)
        return Because(AdviceOutcome::NotUnique);
    if (bracket->from < bracket->to) {
        // Only asked within a bracket, where the flow changes with the presetting: a line's
        // slope is then not zero.
        if (const std::optional<double> exact = PresettingForFlow(valve, dp, requestedFlow))
            return Suggested(std::clamp(*exact, bracket->from, bracket->to));
    }
    const std::optional<double> presetting =
        Bisect(trial, *bracket, requestedFlow, kTolerance * (highest - lowest));
    if (!presetting)
        return Because(AdviceOutcome::NotUnique);
    return Suggested(*presetting);
}

Text AdviceReasonText(const PresettingAdvice& advice) {
    switch (advice.outcome) {
    case AdviceOutcome::Suggested:
        return {};
    case AdviceOutcome::NoPresetting:
        return Translate(u"Valve has no presetting");
    case AdviceOutcome::FixedOrifice:
        return Translate(u"Flow measured over a fixed orifice: the presetting does not change it");
    case AdviceOutcome::MissingValues:
        return Translate(u"Enter the pressure and the requested flow");
    case AdviceOutcome::NotReachable:
        return Translate(u"Flow not reachable at this pressure") + u": " +
               FlowText(advice.flowAtA01) + u" – " + FlowText(advice.flowAtA02) + u" " +
               FlowUnitName(CurrentFlow);
    case AdviceOutcome::NotUnique:
        return Translate(u"No unique presetting");
    }
    return {};
}

} // namespace tarvio
