#pragma once

#include "core/common/text.h"

#include <vector>

namespace tarvio {

// The captions of a menu bar with their mnemonics, so that Alt and a letter open each menu in any
// language: "&" before the first letter of each caption that no earlier caption took (letters
// compared without regard to case). A caption whose letters are all taken gets none; an "&" the
// caption holds is doubled, so that it shows as itself.
std::vector<Text> WithMnemonics(const std::vector<Text>& captions);

} // namespace tarvio
