/*
 * Splits the units of translation files and master lists into entries with a single forward pass
 * each. Both take the text up to a semicolon; they differ in how they find the next entry, by LF
 * in the first and by a fixed step in the second.
 */
#include "core/lang/translation_file.h"

#include "core/common/text.h"
#include "core/lang/lower_case.h"

#include <algorithm>

namespace tarvio {

namespace {

bool IsSkippedAfterKey(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r';
}

} // namespace

std::vector<Translation> ReadTranslations(std::u16string_view units) {
    std::vector<Translation> entries;
    size_t i = 0;
    while (i < units.size() && entries.size() < kMaxTranslations) {
        const size_t semicolon = units.find(u';', i);
        if (semicolon == std::u16string_view::npos)
            break;
        Translation entry{LowerCase(units.substr(i, semicolon - i)), {}};
        i = semicolon + 1;
        if (i < units.size()) {
            // Just one separator is dropped here: of two blanks after the semicolon, the second
            // belongs to the translation.
            if (!IsSkippedAfterKey(units[i]))
                entry.text.push_back(units[i]);
            ++i;
        }
        // CR is left out wherever it stands, so files with CR LF line ends read the same as those
        // with LF.
        for (; i < units.size() && units[i] != u'\n'; ++i)
            if (units[i] != u'\t' && units[i] != u'\r')
                entry.text.push_back(units[i]);
        if (i < units.size())
            ++i;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Text> ReadMasterTexts(std::u16string_view units) {
    std::vector<Text> texts;
    size_t i = 0;
    while (i < units.size()) {
        const size_t end = std::min(units.find(u';', i), units.size());
        const std::u16string_view text = units.substr(i, end - i);
        // In "Open;\t\r\nSave;" the semicolon is unit 4 and the next text starts at 8. The cap
        // keeps the position inside the list when the last line is short.
        i = std::min(end + 4, units.size());
        if (!text.empty())
            texts.emplace_back(Trimmed(text, IsBlankOrControl));
    }
    return texts;
}

} // namespace tarvio
