#pragma once

#include <string_view>

namespace tarvio {

// A name read from a file that becomes one component of a path: not empty, not "." or "..",
// and holding no "/", "\", ":" or NUL, so it can never lead out of its folder.
bool IsSafeName(std::u16string_view name);

} // namespace tarvio
