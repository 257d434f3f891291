#include "core/main/menu_mnemonics.h"

#include "core/lang/lower_case.h"

#include <algorithm>

namespace tarvio {

namespace {

// The Latin letters, and every unit of the other scripts the languages are written in; digits,
// blanks, punctuation and the two signs of Latin-1 are never mnemonics.
bool IsLetter(char16_t unit) {
    if (unit < 0x80)
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    return unit >= 0xC0 && unit != 0xD7 && unit != 0xF7;
}

Text Escaped(char16_t unit) {
    return unit == u'&' ? Text(u"&&") : Text(1, unit);
}

} // namespace

std::vector<Text> WithMnemonics(const std::vector<Text>& captions) {
    std::vector<char16_t> taken;
    std::vector<Text> marked;
    for (const Text& caption : captions) {
        Text withMark;
        bool placed = false;
        for (const char16_t unit : caption) {
            const char16_t letter = LowerCaseUnit(unit);
            if (!placed && IsLetter(unit) &&
                std::find(taken.begin(), taken.end(), letter) == taken.end()) {
                taken.push_back(letter);
                withMark += u'&';
                placed = true;
            }
            withMark += Escaped(unit);
        }
        marked.push_back(std::move(withMark));
    }
    return marked;
}

} // namespace tarvio
