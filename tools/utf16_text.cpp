#include "utf16_text.h"

namespace tarvio::tools {

namespace {

void AppendUnit(std::string& out, char32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

void AppendCodePoint(std::string& out, char32_t code) {
    if (code < 0x10000) {
        AppendUnit(out, code);
        return;
    }
    code -= 0x10000;
    AppendUnit(out, 0xD800 + (code >> 10));
    AppendUnit(out, 0xDC00 + (code & 0x3FF));
}

// The code point that starts at `at`, which moves past it; nothing for a byte sequence that is
// not the shortest form of a Unicode scalar value.
std::optional<char32_t> NextCodePoint(std::string_view utf8, size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || utf8.size() - at <= static_cast<size_t>(extra))
        return std::nullopt;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(utf8[at + k]);
        if ((next >> 6) != 0x02)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kShortest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    at += extra + 1;
    return code;
}

} // namespace

std::optional<std::string> Utf8ToUtf16Le(std::string_view utf8, bool crlf) {
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    std::string out;
    AppendUnit(out, 0xFEFF);
    char32_t previous = 0;
    for (size_t at = 0; at < utf8.size();) {
        const auto code = NextCodePoint(utf8, at);
        if (!code)
            return std::nullopt;
        if (crlf && *code == U'\n' && previous != U'\r')
            AppendUnit(out, U'\r');
        AppendCodePoint(out, *code);
        previous = *code;
    }
    return out;
}

} // namespace tarvio::tools
