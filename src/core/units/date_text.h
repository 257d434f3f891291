#pragma once

#include "core/common/text.h"

#include <string_view>

namespace tarvio {

// A date field's text: a date (with or without a time) in the user's date settings becomes the
// date alone in the user's short date form; any other text stays as typed.
Text NormaliseDateText(std::u16string_view text);

} // namespace tarvio
