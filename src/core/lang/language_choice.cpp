#include "lang/language_choice.h"

#include "common/error.h"
#include "lang/message_catalogue.h"

#include <algorithm>

namespace tarvio {

std::vector<LanguageChoice> LanguageChoices() {
    std::vector<LanguageChoice> choices;
    const int count = std::min(LanguageCount(), kMaxDialogLanguages);
    for (int language = 0; language < count; ++language)
        choices.push_back({LanguageName(language), LanguageCharset(language)});
    return choices;
}

void SwitchLanguage(int language) {
    const int previous = CurrentLanguage();
    SetCurrentLanguage(language);
    try {
        LoadTranslationTable();
    } catch (const Error&) {
        SetCurrentLanguage(previous);
        // The master list may be the missing file, after the new table was read: the previous
        // language's table is read again, and only the first failure is reported.
        try {
            LoadTranslationTable();
        } catch (const Error&) {
        }
        throw;
    }
}

} // namespace tarvio
