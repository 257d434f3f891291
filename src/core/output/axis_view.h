#pragma once

#include "core/output/chart_values.h"

namespace tarvio {

// How many times a chart zooms in or out of the bounds it was given, at most, each way: far
// enough for any look at a record, and far from the doubles' end, where an axis's range would
// overflow and its ticks never end.
inline constexpr double kMostZoom = 1e4;

// The part of an axis shown, asked for by a zoom, a pan or a rubber band, brought within the
// limits of the full bounds (those Zoom 100% returns to): its span kept within kMostZoom of the
// full span each way, around the middle asked for; zoomed in, the part stays within the full
// bounds, zoomed out it holds them whole. The full bounds themselves when they or the part asked
// for span no finite width.
AxisBounds BoundedView(const AxisBounds& wanted, const AxisBounds& full);

// The part shown zoomed by `factor` (above 1 in, below 1 out) about the value `at`, which stays
// where it stood; bounded.
AxisBounds ZoomedView(const AxisBounds& shown, double at, double factor, const AxisBounds& full);

// The part shown moved by `delta`; bounded, so a pan stops at the ends of the full bounds.
AxisBounds PannedView(const AxisBounds& shown, double delta, const AxisBounds& full);

// A scroll bar over the full bounds in whole steps: its handle `page` of the `steps` long, at
// `value` from 0 to `maximum`.
struct ScrollPlace {
    int value = 0;
    int page = 0;
    int maximum = 0;

    bool operator==(const ScrollPlace&) const = default;
};

// Where the handle stands for the part shown: zoomed out or at 100 % it fills the bar.
ScrollPlace ScrollPlaceOf(const AxisBounds& shown, const AxisBounds& full, int steps);

// The part of the same span as `shown` whose start the handle at `value` gives; bounded.
AxisBounds ScrolledView(int value, const AxisBounds& shown, const AxisBounds& full, int steps);

} // namespace tarvio
