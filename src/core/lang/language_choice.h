#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tarvio {

// The language dialog has room for this many languages; those after them are not offered.
inline constexpr int kMaxDialogLanguages = 25;

struct LanguageChoice {
    Text name;
    uint8_t charset = 1; // each name is drawn in its own character set
};

// The languages the dialog offers, in index order.
std::vector<LanguageChoice> LanguageChoices();

// What keeps a language from loading: the index does not list it (or names no usable file for
// it), or its translation file or the master list cannot be read.
struct LanguageFault {
    bool unlisted = false;
    std::filesystem::path file; // the index when unlisted, else the file that cannot be read
};

// Nothing when the language's table can be loaded.
std::optional<LanguageFault> LanguageFaultOf(int language);

// Makes the language current, or English when the language cannot be loaded and English can:
// then the fault of the language given way is returned, for the caller to tell once. When
// neither loads, the language stays current and its load fails as it would.
std::optional<LanguageFault> UseLanguageOrEnglish(int language);

// Makes the language current and loads its translation table. When the table cannot be loaded
// (its translation file or the master list missing), the previous language and its table stay
// current and the error "Error - cannot open file" is raised.
void SwitchLanguage(int language);

} // namespace tarvio
