#pragma once

#include "core/common/text.h"
#include "core/valves/valve.h"

namespace tarvio {

// The range hints under the fields of the property pages, in the current units.
// "[ 0.00 to 8.00 ]": the valve's presetting range, two decimals with a point.
Text PresettingRangeHint(const TValve& valve);
// "[ -200.0 to 2000.0 ]" in kPa: the pressures a page accepts.
Text PressureRangeHint();
// "[ 0.0 to 10000.0 ]" in m3/h: the flows a page accepts.
Text FlowRangeHint();

// The presetting fields of a page for the valve whose type the page shows: both presettings for
// a valve with presetting; only the presetting, captioned as the Kv it holds, for a valve given
// by its Kv; none for a valve without presetting, nor while no type is shown (the page's valve
// then is not one the user sees).
struct PresettingFields {
    bool initialPresetting = false;
    bool presetting = false;
    Text presettingCaption; // looked up
    Text rangeHint;         // under each field shown; empty when none is
};
PresettingFields PresettingFieldsOf(const TValve& valve, bool typeShown);

} // namespace tarvio
