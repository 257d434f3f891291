/*
 * Converts between UTF-16 text and UTF-8 bytes one code point at a time, and trims text and turns
 * it into paths and back. Decoding passes bytes through NextCodePoint to AppendCodePoint; encoding
 * reads the text through CharacterAt. The two decoders differ only at a bad byte: FromUtf8
 * substitutes and goes on, FromValidUtf8 gives up the whole text. Windows paths take the units as
 * they are, other systems' paths go through UTF-8.
 */
#include "core/common/text.h"

namespace tarvio {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t code) {
    return code >= 0xD800 && code < 0xDC00;
}

bool IsLowSurrogate(char32_t code) {
    return code >= 0xDC00 && code < 0xE000;
}

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code < 0xE000;
}

// The code point whose UTF-8 form starts at `at`, which then moves past it; nothing, with `at`
// where it was, for bytes that are not the shortest form of a Unicode scalar value.
std::optional<char32_t> NextCodePoint(std::string_view utf8, size_t& at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // The lead itself counts among the bytes left, so two bytes left are too few for a lead with
    // extra 2.
    if (extra < 0 || utf8.size() - at <= static_cast<size_t>(extra))
        return std::nullopt;
    // The mask keeps the lead's payload bits: five, four or three for extra 1, 2 or 3. The bytes
    // C3 A9 give 3, then 3 << 6 | 0x29 = U+00E9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(utf8[at + k]);
        if ((next >> 6) != 0x02)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the 0x80 that a two-byte form starts at, and so are
    // refused.
    if (code < kShortest[extra] || code > 0x10FFFF || IsSurrogate(code))
        return std::nullopt;
    at += extra + 1;
    return code;
}

} // namespace

TextCharacter CharacterAt(std::u16string_view text, size_t at) {
    const char16_t unit = text[at];
    // `at` must lie inside the text. The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600;
    // a high surrogate at the end or before any other unit falls through as a single unit.
    if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
        return {0x10000 + ((unit - 0xD800u) << 10) + (text[at + 1] - 0xDC00u), 2};
    return {unit, 1};
}

void AppendCodePoint(Text& text, char32_t code) {
    if (code < 0x10000) {
        text.push_back(static_cast<char16_t>(code));
        return;
    }
    // The subtraction leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, which splits
    // into 0x3D and 0x200.
    code -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const TextCharacter character = CharacterAt(text, i);
        i += character.units;
        // Replaced before the length is chosen, so a lone surrogate goes out as the three bytes of
        // U+FFFD and the output stays valid UTF-8.
        const char32_t cp = IsSurrogate(character.code) ? kReplacement : character.code;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

Text FromUtf8(std::string_view utf8) {
    Text out;
    // Enough for any input, as no UTF-8 form yields more units than it has bytes.
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const auto code = NextCodePoint(utf8, at);
        // A failed decode leaves `at` in place, so without this step the loop would never end. The
        // cut sequence E2 82 thus gives two U+FFFD.
        if (!code)
            ++at;
        AppendCodePoint(out, code.value_or(kReplacement));
    }
    return out;
}

std::optional<Text> FromValidUtf8(std::string_view utf8) {
    Text out;
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const auto code = NextCodePoint(utf8, at);
        if (!code)
            return std::nullopt;
        AppendCodePoint(out, *code);
    }
    return out;
}

bool IsBlank(char16_t unit) {
    return unit == u' ';
}

bool IsBlankOrControl(char16_t unit) {
    return unit <= u' ';
}

// The result is a view into the caller's text, which must outlive it. A text made only of trimmed
// units is already empty after TrimmedEnd, so the loop here tests for that before reading the
// front.
std::u16string_view Trimmed(std::u16string_view text, bool (*trimmed)(char16_t)) {
    text = TrimmedEnd(text, trimmed);
    while (!text.empty() && trimmed(text.front()))
        text.remove_prefix(1);
    return text;
}

std::u16string_view TrimmedEnd(std::u16string_view text, bool (*trimmed)(char16_t)) {
    while (!text.empty() && trimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

std::filesystem::path ToPath(std::u16string_view text) {
#ifdef _WIN32
    return std::filesystem::path(std::wstring(text.begin(), text.end()));
#else
    const std::string utf8 = ToUtf8(text);
    return std::filesystem::path(utf8);
#endif
}

Text FromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::wstring wide = path.native();
    return Text(wide.begin(), wide.end());
#else
    return FromUtf8(path.native());
#endif
}

} // namespace tarvio
