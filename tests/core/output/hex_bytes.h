#pragma once

#include <string>
#include <string_view>

namespace tarvio::test {

// The bytes written as hexadecimal pairs, blanks between them ignored: "61 00 0A 00".
inline std::string HexBytes(std::string_view hex) {
    std::string bytes;
    auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ' || hex[i] == '\n')
            continue;
        bytes.push_back(static_cast<char>(value(hex[i]) * 16 + value(hex[i + 1])));
        ++i;
    }
    return bytes;
}

} // namespace tarvio::test
