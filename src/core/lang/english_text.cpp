#include "core/lang/english_text.h"

#include <utility>

namespace tarvio {

namespace {

// Each misspelt key with the English it stands for.
constexpr std::pair<std::u16string_view, std::u16string_view> kMisspeltKeys[] = {
    {u"Requsted flow", u"Requested flow"},
};

} // namespace

std::u16string_view EnglishText(std::u16string_view text) {
    for (const auto& [key, english] : kMisspeltKeys)
        if (text == key)
            return english;
    return text;
}

} // namespace tarvio
