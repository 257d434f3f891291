/*
 * Turns the sections of the index file into a list in which a language's position is its number,
 * the same number that serves as its key in each section.
 */
#include "core/lang/language_index.h"

#include "core/common/number.h"
#include "core/common/safe_name.h"
#include "core/documents/ini_file.h"
#include "core/lang/message_catalogue.h"

#include <algorithm>

namespace tarvio {

std::vector<Language> ReadLanguageIndex(const IniFile& index,
                                        const std::filesystem::path& languageFolder) {
    // A Total of 250 gives 100 languages and one of -3 gives none, so a damaged index cannot make
    // the loop run away.
    const int total = std::clamp(index.ReadInteger(u"Main", u"Total", 5), 0, kMaxLanguages);
    std::vector<Language> languages;
    for (int n = 0; n < total; ++n) {
        const Text key = FormatInt(n);
        Language language;
        language.name = index.ReadString(u"Names", key, u"---");
        language.charset = index.ReadInteger(u"Charsets", key, 1);
        const Text file = index.ReadString(u"Files", key, u"messages_uk.txt");
        if (IsSafeName(file))
            language.file = languageFolder / ToPath(file);
        // Added even when its file name was refused, since leaving it out would shift the numbers
        // of the languages after it.
        languages.push_back(std::move(language));
    }
    return languages;
}

} // namespace tarvio
