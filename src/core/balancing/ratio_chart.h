#pragma once

#include "core/balancing/balance_comparison.h"
#include "core/common/text.h"
#include "core/output/chart_values.h"

#include <vector>

namespace tarvio {

// The 100 % line of a chart of flows in percent of the requested flow, and the band of the
// tolerance around it.
struct ToleranceBand {
    double reference = 100;
    double low = 100;
    double high = 100;

    bool operator==(const ToleranceBand&) const = default;
};

ToleranceBand ToleranceBandOf(double tolerance);

// The bounds of a value axis raised, where they fall short, to show the band whole.
AxisBounds ShowingBand(const AxisBounds& bounds, const ToleranceBand& band);

// The bar chart of the comparison: a bar per branch in branch order, its ratio in percent (0 for
// a branch without one), labelled with the branch's name.
struct RatioChart {
    Text axisTitle;
    std::vector<double> bars;
    std::vector<Text> labels;
    // From 0 to the highest bar or the band's top, whichever is higher.
    AxisBounds left;
    AxisBounds bottom;
    ToleranceBand band;
};

RatioChart MakeRatioChart(const BalanceComparison& comparison);

} // namespace tarvio
