#pragma once

#include "core/output/chart_values.h"

#include <optional>

namespace tarvio {

// The smallest of 1, 2 or 5 × 10^k that is at least `least` (or short of it in the last few of
// its digits), as the double nearest that decimal, infinity past the largest double; `least`
// itself when it is not a finite normal number above 0.
double RoundStepUp(double least);

// The step between the ticks of a chart's value axis over its bounds: a round step that gives
// about ten ticks, so that no zoom and no values drawn make the count grow. Empty when the
// bounds span no finite width.
std::optional<double> ValueAxisStep(const AxisBounds& bounds);

// The step between labelled ticks of an axis: the smallest round step, at least `least`, at
// which labels `labelWidth` pixels wide and a small gap apart fit side by side; `least` while
// the axis has no size.
double AxisLabelStep(double pixelsPerUnit, double labelWidth, double least);

} // namespace tarvio
