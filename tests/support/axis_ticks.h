#pragma once

#include "core/records/chart_values.h"

#include <cmath>

namespace tarvio::test {

// The ticks an axis draws: the whole multiples of its step within its bounds.
inline double TickCount(const AxisBounds& bounds, double step) {
    return std::floor(bounds.maximum / step) - std::ceil(bounds.minimum / step) + 1;
}

// A value axis shows 4 to 10 intervals of its step.
inline constexpr double kMostValueTicks = 11;
// No two labels of the bottom axis closer than this many pixels.
inline constexpr double kLeastLabelPixels = 8;

} // namespace tarvio::test
