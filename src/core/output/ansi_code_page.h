#pragma once

#include "core/common/text.h"

#include <string>
#include <string_view>

namespace tarvio {

// The system's ANSI code page, Windows-1252, as the XLS export and the report's valve texts use
// it. A character the code page lacks becomes its default character "?" (one for a surrogate
// pair); no nearest-looking letter is put in its place.
std::string ToAnsiCodePage(std::u16string_view text);
Text FromAnsiCodePage(std::string_view bytes);

} // namespace tarvio
