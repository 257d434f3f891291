/*
 * Sets each live branch's measured flow against its requested flow and sums up the results.
 * CompareBalance pairs branches with valves by index and has Compared judge them one by one, then
 * Summarised runs over the finished list. Only a branch with both flows above zero gets a ratio
 * and a deviation, and apart from the total the summary counts just those. The summary points at
 * branches by zero-based position, while a branch's own number starts at 1.
 */
#include "core/balancing/balance_comparison.h"

#include <cmath>

namespace tarvio {

namespace {

double FlowAt(const TBranch& branch, MeasuredAt at) {
    switch (at) {
    case MeasuredAt::FinalPresetting:
        return branch.Flow;
    case MeasuredAt::InitialPresetting:
        return branch.Init_Flow;
    case MeasuredAt::None:
        break;
    }
    return 0;
}

// Halves go away from zero: 12.34 gives 12.3 and -0.25 gives -0.3.
double InTenths(double value) {
    return std::round(value * 10) / 10;
}

BranchBalance Compared(const TBranch& branch, int32_t number, const TValve& valve,
                       double tolerance) {
    BranchBalance balance;
    balance.number = number;
    balance.name = branch.Name;
    balance.requested = branch.Request_Flow;
    balance.measuredAt = MeasuredFlowOf(branch);
    balance.measured = FlowAt(branch, balance.measuredAt);
    balance.advice = AdviseBranch(branch, valve, balance.measured);
    // The negated test catches NaN as well as zero and negative requests, which keeps them out of
    // the division below.
    if (!(balance.requested > 0)) {
        balance.verdict = Verdict::NoDesignFlow;
        return balance;
    }
    if (balance.measuredAt == MeasuredAt::None) {
        balance.verdict = Verdict::NotMeasured;
        return balance;
    }
    balance.ratio = balance.measured / balance.requested;
    // The tolerance is held against the rounded figure: 220.08 measured for 200 requested is 10.04
    // percent, rounds to 10.0 and is Within at a tolerance of 10.
    balance.deviation = InTenths((balance.measured - balance.requested) / balance.requested * 100);
    balance.verdict =
        std::abs(*balance.deviation) <= tolerance ? Verdict::Within : Verdict::Outside;
    return balance;
}

BalanceSummary Summarised(const std::vector<BranchBalance>& branches) {
    BalanceSummary summary;
    summary.branches = static_cast<int32_t>(branches.size());
    for (size_t i = 0; i < branches.size(); ++i) {
        const BranchBalance& branch = branches[i];
        if (!branch.deviation)
            continue;
        ++summary.measured;
        ++(branch.verdict == Verdict::Within ? summary.within : summary.outside);
        // Size counts and not sign, so -12 outranks 10, and on a tie the earlier branch stays. The
        // index branch below goes by the lowest ratio instead.
        if (!summary.largestDeviation ||
            std::abs(*branch.deviation) > std::abs(*branches[*summary.largestDeviation].deviation))
            summary.largestDeviation = i;
        if (!summary.indexBranch || *branch.ratio < *branches[*summary.indexBranch].ratio)
            summary.indexBranch = i;
    }
    return summary;
}

} // namespace

// A final flow takes precedence over an initial one, and zero or less counts as not measured.
MeasuredAt MeasuredFlowOf(const TBranch& branch) {
    if (branch.Flow > 0)
        return MeasuredAt::FinalPresetting;
    if (branch.Init_Flow > 0)
        return MeasuredAt::InitialPresetting;
    return MeasuredAt::None;
}

BalanceComparison CompareBalance(const TProject& project, std::span<const TValve> valves,
                                 double tolerance) {
    BalanceComparison comparison;
    comparison.tolerance = tolerance;
    const std::span<const TBranch> branches = project.LiveBranches();
    // What a valve that cannot be loaded resets to.
    TValve unloadable;
    ResetCharacteristic(unloadable);
    // A branch past the end of `valves` gets the reset valve, so `valves` may be the shorter list.
    for (size_t i = 0; i < branches.size(); ++i)
        comparison.branches.push_back(Compared(branches[i], static_cast<int32_t>(i + 1),
                                               i < valves.size() ? valves[i] : unloadable,
                                               tolerance));
    comparison.summary = Summarised(comparison.branches);
    return comparison;
}

} // namespace tarvio
