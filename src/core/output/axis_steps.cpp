#include "core/output/axis_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tarvio {

namespace {

// Room between two labels, in pixels.
constexpr double kLabelGap = 8;
// Intervals of a value axis at least: with steps of 1, 2 and 5 it shows 4 to 10 of them.
constexpr double kValueIntervals = 10;

// The double nearest mantissa × 10^exponent, rounded once as a decimal text is, so that a step
// is the same number whatever the C library's powers; 0 below the smallest double, infinity past
// the largest.
double DecimalValue(int mantissa, int exponent) {
    const std::string text = std::to_string(mantissa) + 'e' + std::to_string(exponent);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return exponent < 0 ? 0 : std::numeric_limits<double>::infinity();
    return value;
}

} // namespace

double RoundStepUp(double least) {
    // Below the normal doubles too few digits are left to round.
    if (!(least >= std::numeric_limits<double>::min()) || !std::isfinite(least))
        return least;
    // A step that the arithmetic before missed by a few last digits still counts as reached.
    const double reached = least * (1 - 1e-12);
    // The logarithm only guesses the decade: on some C libraries it is off in the last digits.
    int decade = static_cast<int>(std::floor(std::log10(reached)));
    while (DecimalValue(1, decade) > reached)
        --decade;
    while (DecimalValue(1, decade + 1) <= reached)
        ++decade;
    for (const int mantissa : {1, 2, 5})
        if (const double step = DecimalValue(mantissa, decade); step >= reached)
            return step;
    return DecimalValue(1, decade + 1);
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
