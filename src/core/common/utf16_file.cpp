#include "common/utf16_file.h"

namespace tarvio {

namespace {

Text Units(std::string_view bytes, int low, int high) {
    Text units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lowByte = static_cast<unsigned char>(bytes[i + low]);
        const auto highByte = static_cast<unsigned char>(bytes[i + high]);
        units.push_back(static_cast<char16_t>(lowByte | (highByte << 8)));
    }
    return units;
}

} // namespace

Text Utf16LeUnits(std::string_view bytes) {
    return Units(bytes, 0, 1);
}

Text Utf16BeUnits(std::string_view bytes) {
    return Units(bytes, 1, 0);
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
