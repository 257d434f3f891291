#pragma once

#include "core/common/text.h"

#include <vector>

namespace tarvio {

// The bounds a chart axis is set to, in the unit the chart shows.
struct AxisBounds {
    double minimum = 0;
    double maximum = 0;

    bool operator==(const AxisBounds&) const = default;
};

// A point of a line chart: x is the row of the table it stands for, y in the unit shown.
struct ChartPoint {
    double x = 0;
    double y = 0;
    Text label;

    bool operator==(const ChartPoint&) const = default;
};

} // namespace tarvio
