#include "core/output/ansi_code_page.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(AnsiCodePage, HoldsWindows1252AndMarksWhatItLacks) {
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
        EXPECT_EQ(ToAnsiCodePage(c.text, AnsiCodePage::Western), c.bytes) << ToUtf8(c.text);
}

TEST(AnsiCodePage, EveryByteComesBackAsItWent) {
    std::string bytes;
    for (int value = 1; value < 256; ++value)
        bytes.push_back(static_cast<char>(value));
    const Text text = FromAnsiCodePage(bytes, AnsiCodePage::Western);
    EXPECT_EQ(text[0x80 - 1], u'\u20AC');
    EXPECT_EQ(text[0xE9 - 1], u'\u00E9');
    EXPECT_EQ(ToAnsiCodePage(text, AnsiCodePage::Western), bytes);
}

TEST(AnsiCodePage, EachCharacterSetHasItsCodePage) {
    const std::pair<int, AnsiCodePage> cases[] = {
        {238, AnsiCodePage::CentralEuropean}, {204, AnsiCodePage::Cyrillic},
        {161, AnsiCodePage::Greek},           {162, AnsiCodePage::Turkish},
        {186, AnsiCodePage::Baltic},          {0, AnsiCodePage::Western},
        {1, AnsiCodePage::Western},           {177, AnsiCodePage::Western},
        {-1, AnsiCodePage::Western}};
    for (const auto& [charset, page] : cases)
        EXPECT_EQ(CodePageOfCharset(charset), page) << charset;
}

// Each code page's own letters, upper and lower case, go to their bytes and come back; a letter
// of another script is "?".
TEST(AnsiCodePage, EachCodePageKeepsItsLetters) {
    struct Case {
        AnsiCodePage page;
        std::u16string_view letters;
        std::string_view bytes;
    } cases[] = {
        // Czech and Polish: č ř ž š ě ů ł ż ą ś Č Ř Ž Ł Ż Ą
        {AnsiCodePage::CentralEuropean,
         u"\u010D\u0159\u017E\u0161\u011B\u016F\u0142\u017C\u0105\u015B\u010C\u0158\u017D\u0141"
         u"\u017B\u0104",
         "\xE8\xF8\x9E\x9A\xEC\xF9\xB3\xBF\xB9\x9C\xC8\xD8\x8E\xA3\xAF\xA5"},
        // Russian and Ukrainian: А Я а я Ё ё Ї ї Ґ ґ №
        {AnsiCodePage::Cyrillic,
         u"\u0410\u042F\u0430\u044F\u0401\u0451\u0407\u0457\u0490\u0491\u2116",
         "\xC0\xDF\xE0\xFF\xA8\xB8\xAF\xBF\xA5\xB4\xB9"},
        // Α Ω α ω ς Ά ώ ΐ
        {AnsiCodePage::Greek, u"\u0391\u03A9\u03B1\u03C9\u03C2\u0386\u03CE\u0390",
         "\xC1\xD9\xE1\xF9\xF2\xA2\xFE\xC0"},
        // Ğ ğ İ ı Ş ş Ç ö
        {AnsiCodePage::Turkish, u"\u011E\u011F\u0130\u0131\u015E\u015F\u00C7\u00F6",
         "\xD0\xF0\xDD\xFD\xDE\xFE\xC7\xF6"},
        // Lithuanian, Latvian, Estonian: Ą ą Ė ė Ų ų Ā ā Ņ ņ Õ õ Ž ž
        {AnsiCodePage::Baltic,
         u"\u0104\u0105\u0116\u0117\u0172\u0173\u0100\u0101\u0145\u0146\u00D5\u00F5\u017D\u017E",
         "\xC0\xE0\xCB\xEB\xD8\xF8\xC2\xE2\xD2\xF2\xD5\xF5\xDE\xFE"},
        {AnsiCodePage::Western, u"\u00C4\u00E4\u00D6\u00DF\u00E9\u00F1\u0152\u0153",
         "\xC4\xE4\xD6\xDF\xE9\xF1\x8C\x9C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToAnsiCodePage(c.letters, c.page), c.bytes) << static_cast<int>(c.page);
        EXPECT_EQ(FromAnsiCodePage(c.bytes, c.page), c.letters) << static_cast<int>(c.page);
        // A letter the page lacks: Cyrillic Я in the Latin pages, Latin č in the others.
        const Text foreign = c.page == AnsiCodePage::Cyrillic || c.page == AnsiCodePage::Greek
                                 ? u"\u010D"
                                 : u"\u042F";
        EXPECT_EQ(ToAnsiCodePage(foreign, c.page), "?") << static_cast<int>(c.page);
    }
}

TEST(AnsiCodePage, EveryByteACodePageHoldsComesBack) {
    for (const AnsiCodePage page :
         {AnsiCodePage::CentralEuropean, AnsiCodePage::Cyrillic, AnsiCodePage::Western,
          AnsiCodePage::Greek, AnsiCodePage::Turkish, AnsiCodePage::Baltic}) {
        int held = 0;
        for (int value = 1; value < 256; ++value) {
            const std::string byte(1, static_cast<char>(value));
            const Text text = FromAnsiCodePage(byte, page);
            ASSERT_EQ(text.size(), 1u);
            if (text[0] == u'\uFFFD') {
                EXPECT_GE(value, 0xA0) << static_cast<int>(page);
                EXPECT_EQ(ToAnsiCodePage(text, page), "?");
                continue;
            }
            ++held;
            EXPECT_EQ(ToAnsiCodePage(text, page), byte) << static_cast<int>(page) << " " << value;
        }
        // The Greek page leaves three bytes above 0x9F free, the Baltic two, the others none.
        const int free = page == AnsiCodePage::Greek ? 3 : page == AnsiCodePage::Baltic ? 2 : 0;
        EXPECT_EQ(held, 255 - free) << static_cast<int>(page);
    }
}

} // namespace
} // namespace tarvio
