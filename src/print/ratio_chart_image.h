#pragma once

#include "core/balancing/ratio_chart.h"

#include <QImage>
#include <QSize>

namespace tarvio::print {

// The chart of ratios as the report prints it: a bar per branch from 0, the band of the
// tolerance shaded across the plot with the 100 % line through it, the value axis with its
// steps on the left and the branch numbers under the bars, as many as can be read.
QImage RatioChartImage(const RatioChart& chart, QSize pixels);

} // namespace tarvio::print
