#pragma once

#include "core/common/text.h"

#include <optional>
#include <string_view>

namespace tarvio {

// The number an XLS cell holds for a text, or nothing for a text cell. After trimming blanks the
// text must be [+-]?(D+([sep]D*)?|[sep]D+)([eE][+-]?D+)? with the given separator and give a
// finite double; tried as it stands, then with every "." made ",", then with every "," made ".",
// so "12.5" and "12,5" are numbers whichever separator the user has, and "1.000,5" is text.
std::optional<double> XlsNumber(std::u16string_view text, char16_t separator);

} // namespace tarvio
