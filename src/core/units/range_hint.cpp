/*
 * Joins two ready-made bounds with the translated "to"; RangeHint only adds brackets around the
 * text of RangeText.
 */
#include "core/units/range_hint.h"

#include "core/lang/translate.h"

namespace tarvio {

Text RangeText(std::u16string_view low, std::u16string_view high) {
    return Text(low) + u" " + Translate(u"to") + u" " + Text(high);
}

Text RangeHint(std::u16string_view low, std::u16string_view high) {
    return u"[ " + RangeText(low, high) + u" ]";
}

} // namespace tarvio
