/*
 * Decodes the UTF-8 text, refusing invalid input, then builds its UTF-16 units behind a mark and
 * turns them into bytes.
 */
#include "utf16_text.h"

#include "core/common/text.h"
#include "core/common/utf16_file.h"

namespace tarvio::tools {

std::optional<std::string> Utf8ToUtf16Le(std::string_view utf8, bool crlf) {
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    const std::optional<Text> text = FromValidUtf8(utf8);
    if (!text)
        return std::nullopt;
    Text units(1, u'\xFEFF');
    for (const char16_t unit : *text) {
        // The mark already in units gives back() something to read when the text opens with LF.
        if (crlf && unit == u'\n' && units.back() != u'\r')
            units.push_back(u'\r');
        units.push_back(unit);
    }
    return Utf16LeBytes(units);
}

} // namespace tarvio::tools
