#pragma once

#include "core/output/chart_values.h"

namespace tarvio {

// A value of a chart as the user reads it: in fixed point with the format's decimals and the
// user's decimal separator, then the unit ("10.5 kPa").
Text ChartValueText(double value, const ValueFormat& format);

// What the pointer over a chart shows of the reading nearest to it: its label (a sample's date
// and time, a quick record's description), then on a line of its own its value; the value alone
// without a label.
Text ChartReadingText(const Text& label, double value, const ValueFormat& format);

} // namespace tarvio
