#pragma once

#include "core/common/text.h"

#include <string_view>

namespace tarvio {

// The lower-case form of a letter of the Latin (with Latin-1, Extended-A and Extended
// Additional), Greek or Cyrillic scripts; every other unit unchanged.
char16_t LowerCaseUnit(char16_t unit);
Text LowerCase(std::u16string_view text);

} // namespace tarvio
