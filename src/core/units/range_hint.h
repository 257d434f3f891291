#pragma once

#include "core/common/text.h"

#include <string_view>

namespace tarvio {

// The values a field accepts, "0.00 to 8.00": the two ends as the caller wrote them (in the
// user's decimal separator), "to" in the current language.
Text RangeText(std::u16string_view low, std::u16string_view high);

// The hint of the values a field accepts, "[ 0.00 to 8.00 ]".
Text RangeHint(std::u16string_view low, std::u16string_view high);

} // namespace tarvio
