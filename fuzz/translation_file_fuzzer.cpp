// The translation file and master list reader: the input's units as the message catalogue
// reads both, and every master text looked up in the translations.
#include "core/common/file_bytes.h"
#include "core/common/utf16_file.h"
#include "core/lang/lower_case.h"
#include "core/lang/translation_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarvio;
    Text units = Utf16LeUnits(fuzz::AsBytes(data, size));
    if (!units.empty())
        units.erase(units.begin());

    const std::vector<Translation> translations = ReadTranslations(units);
    fuzz::Expect(translations.size() <= kMaxTranslations, "at most 999 translations");
    for (const Translation& entry : translations) {
        fuzz::Expect(entry.key == LowerCase(entry.key), "keys in lower case");
        // Only the unit right after the semicolon is taken whatever it is, a line end too.
        fuzz::Expect(entry.text.find_first_of(u"\t\r") == Text::npos &&
                         entry.text.find(u'\n', 1) == Text::npos,
                     "a translation within one line");
    }

    for (const Text& text : ReadMasterTexts(units)) {
        fuzz::Expect(text.find(u';') == Text::npos, "a master text ends at its semicolon");
        fuzz::Expect(text.empty() || (text.front() > u' ' && text.back() > u' '),
                     "a master text trimmed");
    }
    return 0;
}
