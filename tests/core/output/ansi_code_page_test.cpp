/*
 * Checks the conversion between UTF-16 text and Windows-1252 bytes, both ways.
 */
#include "core/output/ansi_code_page.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(AnsiCodePage, HoldsWindows1252AndMarksWhatItLacks) {
    // U+0081 and the four others in its row pass as their own bytes, but U+0080 does not, as byte
    // 0x80 is the euro sign. A surrogate pair gives one question mark, not two.
    struct Case {
        std::u16string_view text;
        std::string_view bytes;
    } cases[] = {
        {u"Kv 2.5", "Kv 2.5"},
        {u"\u00E9\u00FF\u00A0", "\xE9\xFF\xA0"},
        {u"\u20AC\u201E\u0160\u0178\u017E", "\x80\x84\x8A\x9F\x9E"},
        {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
        {u"\u0080\u0100\u010C\u2212\u4E2D", "?????"},
        {u"a\U0001F600b", "a?b"},
        {u"\xD800x\xDC00", "?x?"}, // lone surrogates
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToAnsiCodePage(c.text), c.bytes) << ToUtf8(c.text);
}

TEST(AnsiCodePage, EveryByteComesBackAsItWent) {
    std::string bytes;
    // Starting at 1 puts byte n at index n - 1, hence the indexes below.
    for (int value = 1; value < 256; ++value)
        bytes.push_back(static_cast<char>(value));
    const Text text = FromAnsiCodePage(bytes);
    EXPECT_EQ(text[0x80 - 1], u'\u20AC');
    EXPECT_EQ(text[0xE9 - 1], u'\u00E9');
    EXPECT_EQ(ToAnsiCodePage(text), bytes);
}

} // namespace
} // namespace tarvio
