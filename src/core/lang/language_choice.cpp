/*
 * Sits between the language dialog and the message catalogue: it offers the listed languages,
 * tests whether one can be loaded, and changes the current one. The test tries the same two files
 * that LoadTranslationTable opens, without touching the current language or its table.
 * UseLanguageOrEnglish sets the current language and leaves loading to its caller, while
 * SwitchLanguage loads as well and undoes the change on failure.
 */
#include "core/lang/language_choice.h"

#include "core/common/error.h"
#include "core/common/file_bytes.h"
#include "core/common/program_folder.h"
#include "core/lang/message_catalogue.h"

#include <algorithm>

namespace tarvio {

std::vector<LanguageChoice> LanguageChoices() {
    std::vector<LanguageChoice> choices;
    const int count = std::min(LanguageCount(), kMaxDialogLanguages);
    for (int language = 0; language < count; ++language)
        choices.push_back({LanguageName(language), LanguageCharset(language)});
    return choices;
}

std::optional<LanguageFault> LanguageFaultOf(int language) {
    const std::vector<Language> languages = CopyOfCatalogue().languages;
    if (language < 0 || language >= static_cast<int>(languages.size()) ||
        languages[static_cast<size_t>(language)].file.empty())
        return LanguageFault{true, ProgramFile(u"language/messages.ini")};
    // The translation file is tried first, so it is the one named when both files are unreadable.
    for (const std::filesystem::path& file :
         {languages[static_cast<size_t>(language)].file, ProgramFile(u"language/messages_uk.txt")})
        if (!ReadFileBytes(file))
            return LanguageFault{false, file};
    return std::nullopt;
}

std::optional<LanguageFault> UseLanguageOrEnglish(int language) {
    std::optional<LanguageFault> fault = LanguageFaultOf(language);
    // English is tested as well before giving way to it; language 0 has nothing to fall back on.
    const bool toEnglish = fault && language != 0 && !LanguageFaultOf(0);
    SetCurrentLanguage(toEnglish ? 0 : language);
    // A fault is returned just for a real change to English. If English fails too, the later load
    // reports the error instead.
    if (!toEnglish)
        fault.reset();
    return fault;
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
