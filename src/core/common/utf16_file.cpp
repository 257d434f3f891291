#include "core/common/utf16_file.h"

namespace tarvio {

namespace {

// The byte order fixed when compiled and the text sized first, so that the loop runs over whole
// vectors of bytes.
template <int Low, int High> Text Units(std::string_view bytes) {
    Text units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        const auto lowByte = static_cast<unsigned char>(bytes[2 * i + Low]);
        const auto highByte = static_cast<unsigned char>(bytes[2 * i + High]);
        units[i] = static_cast<char16_t>(lowByte | (highByte << 8));
    }
    return units;
}

} // namespace

Text Utf16LeUnits(std::string_view bytes) {
    return Units<0, 1>(bytes);
}

Text Utf16BeUnits(std::string_view bytes) {
    return Units<1, 0>(bytes);
}

std::string Utf16LeBytes(std::u16string_view units) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

} // namespace tarvio
