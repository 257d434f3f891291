#pragma once

#include "core/common/text.h"

#include <string>
#include <string_view>

namespace tarvio {

// The 16-bit units of little-endian bytes, as they are; an odd trailing byte ends the text.
Text Utf16LeUnits(std::string_view bytes);
// The same for big-endian bytes.
Text Utf16BeUnits(std::string_view bytes);

// Little-endian bytes of 16-bit units.
std::string Utf16LeBytes(std::u16string_view units);

} // namespace tarvio
