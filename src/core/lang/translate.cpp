/*
 * Hands each text bare to LookUpTranslation and adds blanks, colon or dots to the result, so one
 * entry "Branch" serves "Branch: " and "Branch..." alike.
 */
#include "core/lang/translate.h"

#include "core/lang/message_catalogue.h"

namespace tarvio {

Text Translate(std::u16string_view text) {
    return LookUpTranslation(text);
}

Text TranslateUnlessEmpty(std::u16string_view text) {
    return text.empty() ? Text{} : Translate(text);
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
