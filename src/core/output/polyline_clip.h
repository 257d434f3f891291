#pragma once

#include "core/output/chart_values.h"

#include <vector>

namespace tarvio {

// A point of a chart in the units of its axes.
struct PlotPoint {
    double x = 0;
    double y = 0;

    bool operator==(const PlotPoint&) const = default;
};

// The pieces of the line through the points, in their order, that lie within the bounds of the
// two axes, each cut where the line crosses a bound: what a chart shows of its curve when
// zoomed. A line that leaves the bounds and comes back is two pieces; a point alone inside is a
// piece of one point.
std::vector<std::vector<PlotPoint>> ClippedPolyline(const std::vector<PlotPoint>& points,
                                                    const AxisBounds& x, const AxisBounds& y);

} // namespace tarvio
