#include "main/page_hints.h"

#include "common/number.h"
#include "units/flow.h"
#include "units/pressure.h"

namespace tarvio {

namespace {

Text Range(const Text& low, const Text& high) {
    return u"[ " + low + u" to " + high + u" ]";
}

} // namespace

Text PresettingRangeHint(const TValve& valve) {
    return Range(FormatFixed(valve.A01, 2, u'.'), FormatFixed(valve.A02, 2, u'.'));
}

Text PressureRangeHint() {
    return Range(PressureText(-200000.0), PressureText(2000000.0));
}

Text FlowRangeHint() {
    return Range(FlowText(0.0), FlowText(10000000.0));
}

} // namespace tarvio
