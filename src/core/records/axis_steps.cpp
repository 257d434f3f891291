#include "core/records/axis_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvio {

namespace {

// Room between two labels, in pixels.
constexpr double kLabelGap = 8;
// Intervals of a value axis at least: with steps of 1, 2 and 5 it shows 4 to 10 of them.
constexpr double kValueIntervals = 10;

} // namespace

double RoundStepUp(double least) {
    // Below the normal doubles a decade may round to 0 and the search would never end.
    if (!(least >= std::numeric_limits<double>::min()) || !std::isfinite(least))
        return least;
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (const double mantissa : {1.0, 2.0, 5.0})
            if (mantissa * decade >= least * (1 - 1e-12))
                return mantissa * decade;
        decade *= 10;
    }
}

std::optional<double> ValueAxisStep(const AxisBounds& bounds) {
    const double span = bounds.maximum - bounds.minimum;
    if (!(span > 0) || !std::isfinite(span))
        return std::nullopt;
    const double step = RoundStepUp(span / kValueIntervals);
    if (!(step > 0) || !std::isfinite(step))
        return std::nullopt;
    return step;
}

double AxisLabelStep(double pixelsPerUnit, double labelWidth, double least) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return least;
    return RoundStepUp(std::max(least, (std::max(labelWidth, 0.0) + kLabelGap) / pixelsPerUnit));
}

} // namespace tarvio
