/*
 * Converts between UTF-16 text and Windows-1252 bytes. One table serves both ways, indexed by the
 * byte when reading and searched by the character when writing; values outside 0x80 to 0x9F are
 * the same on both sides.
 */
#include "core/output/ansi_code_page.h"

#include <array>

namespace tarvio {

namespace {

// Bytes 0x80..0x9F; the five bytes Windows-1252 leaves free stand for the C1 controls of the
// same number, as the system's conversion has them.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kDefaultCharacter = '?';

char AnsiByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    // The index gives the byte: 0x20AC stands first and becomes 0x80. The character 0x0080 is not
    // in the table, so it becomes the default character.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == unit)
            return static_cast<char>(0x80 + i);
    return kDefaultCharacter;
}

} // namespace

std::string ToAnsiCodePage(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t units = CharacterAt(text, i).units;
        bytes.push_back(units == 2 ? kDefaultCharacter : AnsiByte(text[i]));
        i += units;
    }
    return bytes;
}

Text FromAnsiCodePage(std::string_view bytes) {
    Text text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // A plain char may be signed, and a byte from 0x80 up would then be negative and miss the
        // range test.
        const auto value = static_cast<unsigned char>(byte);
        text.push_back(value >= 0x80 && value < 0xA0 ? kHighControls[value - 0x80] : value);
    }
    return text;
}

} // namespace tarvio
