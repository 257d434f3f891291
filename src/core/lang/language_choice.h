#pragma once

#include "common/text.h"

#include <cstdint>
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

// Makes the language current and loads its translation table. When the table cannot be loaded
// (its translation file or the master list missing), the previous language and its table stay
// current and the error "Error - cannot open file" is raised.
void SwitchLanguage(int language);

} // namespace tarvio
