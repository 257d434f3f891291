#pragma once

#include "core/common/text.h"

#include <string_view>
#include <vector>

namespace tarvio {

inline constexpr size_t kMaxTranslations = 999;

struct Translation {
    Text key; // lower case
    Text text;
};

// The entries of a translation file's units (the first unit, the byte-order mark, already
// skipped): "key;" then the translation up to LF, at most 999 entries. A key cut off by the end
// of the file is no entry.
std::vector<Translation> ReadTranslations(std::u16string_view units);

// The texts of a master list's units (the first unit already skipped): each text up to ";",
// then three units skipped; each non-empty text trimmed of blanks and control characters.
std::vector<Text> ReadMasterTexts(std::u16string_view units);

} // namespace tarvio
