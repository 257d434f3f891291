#include "core/units/range_hint.h"

#include "core/lang/translate.h"

namespace tarvio {

Text RangeHint(std::u16string_view low, std::u16string_view high) {
    return u"[ " + Text(low) + u" " + Translate(u"to") + u" " + Text(high) + u" ]";
}

} // namespace tarvio
