#include "utf16_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tarvio::tools {
namespace {

const std::string kMark = "\xFF\xFE";

struct Case {
    const char* utf8;
    bool crlf;
    std::optional<std::string> utf16le; // after the byte-order mark
};

TEST(Utf8ToUtf16Le, GivesTheExactBytes) {
    using namespace std::string_literals;
    const Case cases[] = {
        {"", false, ""s},
        {"a\n", false, "a\0\n\0"s},
        {"a\n", true, "a\0\r\0\n\0"s},
        {"\n\n", true, "\r\0\n\0\r\0\n\0"s},
        {"a\r\n", true, "a\0\r\0\n\0"s},
        {"\r\r\n", true, "\r\0\r\0\n\0"s},
        // Units whose low byte is that of a CR are no CR.
        {"\xC4\x8D\n", true, "\x0D\x01\r\0\n\0"s},                 // č U+010D
        {"\xD0\x8D\n", true, "\x0D\x04\r\0\n\0"s},                 // Ѝ U+040D
        {"\xE0\xB8\x8D\n", true, "\x0D\x0E\r\0\n\0"s},             // ญ U+0E0D
        {"\xF0\x9F\x98\x8D\n", true, "\x3D\xD8\x0D\xDE\r\0\n\0"s}, // U+1F60D
        {"\xE4\xB8\xAD", false, "\x2D\x4E"s},                      // 中 U+4E2D
        {"\xF0\x9F\x98\x80", false, "\x3D\xD8\x00\xDE"s},          // U+1F600 as a surrogate pair
        {"\xEF\xBB\xBFx", false, "x\0"s},                          // the UTF-8 mark is dropped
        {"\xC4", false, std::nullopt},                             // cut short
        {"\x8D", false, std::nullopt},                             // continuation without a lead
        {"\xC4x", false, std::nullopt},
        {"\xC0\x8A", false, std::nullopt},         // overlong LF
        {"\xED\xA0\x80", false, std::nullopt},     // a surrogate
        {"\xF4\x90\x80\x80", false, std::nullopt}, // beyond U+10FFFF
        {"\xFF", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto converted = Utf8ToUtf16Le(c.utf8, c.crlf);
        ASSERT_EQ(converted.has_value(), c.utf16le.has_value()) << c.utf8;
        if (converted) {
            EXPECT_EQ(*converted, kMark + *c.utf16le) << c.utf8;
        }
    }
}

} // namespace
} // namespace tarvio::tools
