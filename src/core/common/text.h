#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvio {

// The system's 16-bit Unicode text.
using Text = std::u16string;

// A character of a text and the units it takes: a code point above U+FFFF takes a high and a
// low surrogate; any other unit, a lone surrogate among them, is a character of its own.
struct TextCharacter {
    char32_t code;
    size_t units;
};
TextCharacter CharacterAt(std::u16string_view text, size_t at);
// Appends a Unicode scalar value: one unit, or a surrogate pair above U+FFFF.
void AppendCodePoint(Text& text, char32_t code);

// UTF-8 of a text; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// The text of UTF-8 bytes. Each byte that does not begin the shortest form of a Unicode scalar
// value (an overlong form, an encoded surrogate, a code point above U+10FFFF, a sequence cut
// short, a continuation byte without its lead) becomes U+FFFD, and decoding goes on at the byte
// after it.
Text FromUtf8(std::string_view utf8);
// The same when the bytes are valid UTF-8 throughout; else nothing.
std::optional<Text> FromValidUtf8(std::string_view utf8);

// The digits 0 to 9 alone, in which numbers, dates and times are written: no other script's.
constexpr bool IsDecimalDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// What trims take off the ends of a text: the blank alone, or the blank and every control
// below it.
bool IsBlank(char16_t unit);
bool IsBlankOrControl(char16_t unit);
// The text without the units `trimmed` accepts at its start and its end, or at its end only.
std::u16string_view Trimmed(std::u16string_view text, bool (*trimmed)(char16_t) = IsBlank);
std::u16string_view TrimmedEnd(std::u16string_view text, bool (*trimmed)(char16_t) = IsBlank);

std::filesystem::path ToPath(std::u16string_view text);
Text FromPath(const std::filesystem::path& path);

} // namespace tarvio
