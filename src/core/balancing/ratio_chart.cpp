/*
 * Turns the ratios of a comparison into bars in percent and fits the axes around them and the
 * tolerance band.
 */
#include "core/balancing/ratio_chart.h"

#include "core/lang/translate.h"

#include <algorithm>

namespace tarvio {

ToleranceBand ToleranceBandOf(double tolerance) {
    return {100, 100 - tolerance, 100 + tolerance};
}

AxisBounds ShowingBand(const AxisBounds& bounds, const ToleranceBand& band) {
    return {std::min(bounds.minimum, band.low), std::max(bounds.maximum, band.high)};
}

RatioChart MakeRatioChart(const BalanceComparison& comparison) {
    RatioChart chart;
    chart.axisTitle = Translate(u"Ratio") + u" [%]";
    double highest = 0;
    for (const BranchBalance& branch : comparison.branches) {
        // A branch without a ratio still gets a bar, which keeps bars and labels paired by index.
        const double bar = branch.ratio ? *branch.ratio * 100 : 0;
        chart.bars.push_back(bar);
        chart.labels.push_back(branch.name);
        highest = std::max(highest, bar);
    }
    chart.band = ToleranceBandOf(comparison.tolerance);
    // Bars stand on 0.
    chart.left = ShowingBand({0, highest}, chart.band);
    // Bar i is centred on i with half a unit each side: three bars span -0.5 to 2.5. Without bars
    // the axis keeps a width of 1, from -0.5 to 0.5.
    chart.bottom = {-0.5, std::max(static_cast<double>(chart.bars.size()), 1.0) - 0.5};
    return chart;
}

} // namespace tarvio
