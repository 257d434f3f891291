#include "core/output/polyline_clip.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tarvio {

namespace {

bool Inside(const PlotPoint& point, const AxisBounds& x, const AxisBounds& y) {
    return point.x >= x.minimum && point.x <= x.maximum && point.y >= y.minimum &&
           point.y <= y.maximum;
}

// The part of the segment within the bounds (Liang and Barsky): the fractions of its length
// where it enters and leaves them narrowed by each bound in turn.
std::optional<std::pair<PlotPoint, PlotPoint>> ClippedSegment(const PlotPoint& from,
                                                              const PlotPoint& to,
                                                              const AxisBounds& x,
                                                              const AxisBounds& y) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double enter = 0;
    double leave = 1;
    // Each bound as p * t <= q.
    const std::pair<double, double> bounds[] = {{-dx, from.x - x.minimum},
                                                {dx, x.maximum - from.x},
                                                {-dy, from.y - y.minimum},
                                                {dy, y.maximum - from.y}};
    for (const auto& [p, q] : bounds) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    const auto at = [&](double t) { return PlotPoint{from.x + t * dx, from.y + t * dy}; };
    return std::pair{enter == 0 ? from : at(enter), leave == 1 ? to : at(leave)};
}

} // namespace

std::vector<std::vector<PlotPoint>> ClippedPolyline(const std::vector<PlotPoint>& points,
                                                    const AxisBounds& x, const AxisBounds& y) {
    std::vector<std::vector<PlotPoint>> pieces;
    if (points.size() == 1 && Inside(points.front(), x, y))
        pieces.push_back(points);
    // Whether the last piece ends at the point the next segment starts from.
    bool open = false;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto shown = ClippedSegment(points[i - 1], points[i], x, y);
        if (!shown) {
            open = false;
            continue;
        }
        if (!open || !(shown->first == pieces.back().back()))
            pieces.push_back({shown->first});
        pieces.back().push_back(shown->second);
        // Cut at its end, the line leaves the bounds there.
        open = shown->second == points[i];
    }
    return pieces;
}

} // namespace tarvio
