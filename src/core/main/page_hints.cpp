/*
 * Builds the hint texts under the fields of the property pages and decides which presetting fields
 * a page shows for its valve. The pressure and flow limits are kept in Pa and l/h and turned into
 * text by the unit functions, so the hints follow the units in use.
 */
#include "core/main/page_hints.h"

#include "core/common/number.h"
#include "core/project/project.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"

namespace tarvio {

namespace {

Text Range(const Text& low, const Text& high) {
    return u"[ " + low + u" to " + high + u" ]";
}

} // namespace

Text PresettingRangeHint(const TValve& valve) {
    return Range(FormatFixed(valve.A01, 2, u'.'), FormatFixed(valve.A02, 2, u'.'));
}

PresettingFields PresettingFieldsOf(const TValve& valve, bool typeShown) {
    PresettingFields fields;
    // Without a shown type both conditions are false, and the fields keep their defaults apart
    // from the caption.
    const bool kv = typeShown && PresettingHoldsKv(valve);
    fields.initialPresetting = typeShown && HasPresetting(valve);
    fields.presetting = fields.initialPresetting || kv;
    fields.presettingCaption = PresettingCaption(kv);
    if (fields.presetting)
        fields.rangeHint = PresettingRangeHint(valve);
    return fields;
}

Text PressureRangeHint() {
    // The same limits as CheckedPressure applies, written out a second time: a change to one has
    // to be made in the other, or the hint promises what Ok refuses. FlowRangeHint and CheckedFlow
    // are tied in the same way.
    return Range(PressureText(-200000.0), PressureText(2000000.0));
}

Text FlowRangeHint() {
    return Range(FlowText(0.0), FlowText(10000000.0));
}

} // namespace tarvio
