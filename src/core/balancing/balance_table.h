#pragma once

#include "core/balancing/balance_comparison.h"
#include "core/output/text_table.h"

namespace tarvio {

// The columns of the comparison's table, in their order.
enum BalanceColumn {
    kBalanceNumber,
    kBalanceName,
    kBalanceRequested,
    kBalanceMeasured,
    kBalanceMeasuredAt,
    kBalanceRatio,
    kBalanceDeviation,
    kBalanceVerdict,
    kBalanceAdvice,
    kBalanceAdviceBasis,
    kBalanceColumns,
};

// The advised presetting with two decimals and the user's separator, or the reason why there is
// none.
Text AdvisedPresettingText(const BranchAdvice& advice);

// The comparison as the window's table shows it and its exports write it, in the current units
// and language: a heading row (flows with the flow unit, ratio and deviation with [%]), then a
// row per branch. Numbers are plain numbers, so that the XLS export holds them as numbers.
TextTable BalanceTable(const BalanceComparison& comparison);

} // namespace tarvio
