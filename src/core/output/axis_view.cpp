/*
 * Works out which stretch of an axis a chart shows after a zoom, a pan or a scroll, and where the
 * scroll bar's handle stands for it. A move first computes the stretch it asks for without regard
 * to limits, then hands it to BoundedView, which settles span and place. No state is kept here:
 * the caller passes the part shown and the full bounds each time.
 */
#include "core/output/axis_view.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {

bool HasWidth(const AxisBounds& bounds) {
    const double span = bounds.Span();
    return span > 0 && std::isfinite(span);
}

} // namespace

// Asked for 90 to 110 of a full 0 to 100, the span of 20 lets the start reach 80 at most, which
// gives 80 to 100.
AxisBounds BoundedView(const AxisBounds& wanted, const AxisBounds& full) {
    if (!HasWidth(full) || !HasWidth(wanted))
        return full;
    const double fullSpan = full.Span();
    const double span = std::clamp(wanted.Span(), fullSpan / kMostZoom, fullSpan * kMostZoom);
    const double middle = wanted.minimum + wanted.Span() / 2;
    // Zoomed in the start lies between the full start and the last start that still shows the
    // full end; zoomed out the other way round.
    const double first = full.minimum;
    const double last = full.maximum - span;
    const double start =
        std::clamp(middle - span / 2, std::min(first, last), std::max(first, last));
    return {start, start + span};
}

AxisBounds ZoomedView(const AxisBounds& shown, double at, double factor, const AxisBounds& full) {
    // Written as a negation so that a NaN factor is refused too.
    if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(at))
        return BoundedView(shown, full);
    // 0 to 100 zoomed by 2 about 25 asks for 12.5 to 62.5, with 25 still a quarter of the way in.
    return BoundedView({at - (at - shown.minimum) / factor, at + (shown.maximum - at) / factor},
                       full);
}

AxisBounds PannedView(const AxisBounds& shown, double delta, const AxisBounds& full) {
    if (!std::isfinite(delta))
        return BoundedView(shown, full);
    return BoundedView({shown.minimum + delta, shown.maximum + delta}, full);
}

ScrollPlace ScrollPlaceOf(const AxisBounds& shown, const AxisBounds& full, int steps) {
    if (!HasWidth(full) || !HasWidth(shown) || steps < 1 || shown.Span() >= full.Span())
        return {0, std::max(steps, 0), 0};
    const double perUnit = steps / full.Span();
    // At least one step, since a deep zoom would round the handle's length to 0.
    const int page = std::clamp(static_cast<int>(std::lround(shown.Span() * perUnit)), 1, steps);
    const int maximum = steps - page;
    const double value = std::round((shown.minimum - full.minimum) * perUnit);
    // Clamped while still a double: converting one beyond the range of int is undefined.
    return {static_cast<int>(std::clamp(value, 0.0, static_cast<double>(maximum))), page, maximum};
}

// With 10 steps over 0 to 100 and a span of 16, the page is 2 and the last value 8, which by
// proportion would start at 80 and end at 96; the end case starts at 84 instead.
AxisBounds ScrolledView(int value, const AxisBounds& shown, const AxisBounds& full, int steps) {
    if (!HasWidth(full) || !HasWidth(shown) || steps < 1)
        return BoundedView(shown, full);
    // The handle at its end shows the full end, whatever its page was rounded to.
    const double start = value >= ScrollPlaceOf(shown, full, steps).maximum
                             ? full.maximum - shown.Span()
                             : full.minimum + full.Span() * value / steps;
    return BoundedView({start, start + shown.Span()}, full);
}

} // namespace tarvio
