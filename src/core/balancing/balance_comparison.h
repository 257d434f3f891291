#pragma once

#include "core/balancing/branch_advice.h"
#include "core/common/text.h"
#include "core/project/project.h"
#include "core/valves/valve.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarvio {

// How a branch's measured flow stands to its design flow.
enum class Verdict {
    // |deviation| at or below the tolerance.
    Within,
    Outside,
    // Neither the flow at the final presetting nor the initial flow is above 0.
    NotMeasured,
    // The requested flow is not above 0: there is nothing to compare with.
    NoDesignFlow,
};

// Which of the branch's flows counts as measured.
enum class MeasuredAt { None, InitialPresetting, FinalPresetting };

struct BranchBalance {
    int32_t number = 0; // n of branch n
    Text name;
    double requested = 0; // l/h
    MeasuredAt measuredAt = MeasuredAt::None;
    double measured = 0; // l/h; 0 when not measured
    // Measured / requested, and the signed deviation in percent rounded to one decimal (the
    // verdict judges the deviation as it is shown); only with a design and a measured flow.
    std::optional<double> ratio;
    std::optional<double> deviation;
    Verdict verdict = Verdict::NotMeasured;
    BranchAdvice advice;
};

struct BalanceSummary {
    int32_t branches = 0;
    // Branches with both a design flow and a measured flow: within + outside.
    int32_t measured = 0;
    int32_t within = 0;
    int32_t outside = 0;
    // Index into the comparison's branches of the largest |deviation|, and of the lowest ratio:
    // the index branch of the proportional method, which the others are adjusted against. The
    // first branch wins a tie; none without a measured branch.
    std::optional<size_t> largestDeviation;
    std::optional<size_t> indexBranch;
};

struct BalanceComparison {
    double tolerance = 0; // percent
    std::vector<BranchBalance> branches;
    BalanceSummary summary;
};

// The flow that counts as measured: the flow at the final presetting when it is above 0, else
// the initial flow when it is, else none.
MeasuredAt MeasuredFlowOf(const TBranch& branch);

// Design against measured for every live branch, in branch order, with the advice for each;
// `valves` holds the valve of each live branch (branch n at n - 1) as loaded from the catalogue.
// A branch without a valve in the span is advised on as for a valve that cannot be loaded.
BalanceComparison CompareBalance(const TProject& project, std::span<const TValve> valves,
                                 double tolerance);

} // namespace tarvio
