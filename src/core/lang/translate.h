#pragma once

#include "core/common/text.h"

#include <cstddef>
#include <string_view>

namespace tarvio {

// The message lookup every shown text passes through just before it is shown: the text in the
// current language, or the text itself (listed in the to-do file) when there is no translation.
Text Translate(std::u16string_view text);

// The lookup of a text that may be empty, such as the text of a state that has none: an empty
// text stays empty without asking the lookup.
Text TranslateUnlessEmpty(std::u16string_view text);
// " " + translation + " "
Text TranslatePadded(std::u16string_view text);
// translation + ": "
Text TranslateColon(std::u16string_view text);
// translation + "..."
Text TranslateEllipsis(std::u16string_view text);

// Marks an English text held in a table (state names, column headings...) as one that is
// translated when shown, so that the master list check finds it. Returns the literal unchanged:
//     constexpr const char16_t* kStateNames[] = {Translatable(u"New branch"), ...};
//     label = Translate(kStateNames[state]);
template <std::size_t N> constexpr const char16_t (&Translatable(const char16_t (&text)[N]))[N] {
    return text;
}

} // namespace tarvio
