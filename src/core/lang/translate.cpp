#include "lang/translate.h"

namespace tarvio {

Text Translate(std::u16string_view text) {
    return Text(text);
}

Text TranslatePadded(std::u16string_view text) {
    return u" " + Translate(text) + u" ";
}

Text TranslateColon(std::u16string_view text) {
    return Translate(text) + u": ";
}

Text TranslateEllipsis(std::u16string_view text) {
    return Translate(text) + u"...";
}

} // namespace tarvio
