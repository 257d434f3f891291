/*
 * Supplies the title, author and creation time that exported documents carry.
 */
#include "core/output/document_metadata.h"

#include "core/documents/version.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace tarvio {

Text DocumentTitle(std::u16string_view document, std::u16string_view name) {
    Text title(document);
    // A name of blanks alone counts as none, so no colon is left hanging.
    if (!Trimmed(name).empty())
        title += u": " + Text(Trimmed(name));
    return title;
}

Text DocumentAuthor() {
    return u"Tarvio User Software " + VersionText();
}

std::time_t DocumentCreationTime() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view digits(epoch);
        long long seconds = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
        // The whole string must be one number that fits: "12x" stops before its end, and an empty
        // or overflowing one sets the error, so each falls back to the clock.
        if (error == std::errc() && end == digits.data() + digits.size() && seconds >= 0)
            return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

} // namespace tarvio
