#include "core/main/page_hints.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/project/project.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "core/units/range_hint.h"

namespace tarvio {

Text PresettingRangeHint(const TValve& valve) {
    const char16_t separator = CurrentLocale().decimalSeparator;
    return RangeHint(FormatFixed(valve.A01, 2, separator), FormatFixed(valve.A02, 2, separator));
}

PresettingFields PresettingFieldsOf(const TValve& valve, bool typeShown) {
    PresettingFields fields;
    const bool kv = typeShown && PresettingHoldsKv(valve);
    fields.initialPresetting = typeShown && HasPresetting(valve);
    fields.presetting = fields.initialPresetting || kv;
    fields.presettingCaption = PresettingCaption(kv);
    if (fields.presetting)
        fields.rangeHint = PresettingRangeHint(valve);
    return fields;
}

Text PressureRangeHint() {
    return RangeHint(PressureText(-200000.0), PressureText(2000000.0));
}

Text FlowRangeHint() {
    return RangeHint(FlowText(0.0), FlowText(10000000.0));
}

} // namespace tarvio
