#pragma once

#include "common/text.h"
#include "valves/valve.h"

namespace tarvio {

// The range hints under the fields of the property pages, in the current units.
// "[ 0.00 to 8.00 ]": the valve's presetting range, two decimals with a point.
Text PresettingRangeHint(const TValve& valve);
// "[ -200.0 to 2000.0 ]" in kPa: the pressures a page accepts.
Text PressureRangeHint();
// "[ 0.0 to 10000.0 ]" in m3/h: the flows a page accepts.
Text FlowRangeHint();

} // namespace tarvio
