/*
 * Judges one path component by its text alone, touching no file.
 */
#include "core/common/safe_name.h"

namespace tarvio {

bool IsSafeName(std::u16string_view name) {
    if (name.empty() || name == u"." || name == u"..")
        return false;
    // The length 4 keeps the NUL in the set; a plain literal would end before it.
    return name.find_first_of(std::u16string_view(u"/\\:\0", 4)) == std::u16string_view::npos;
}

} // namespace tarvio
