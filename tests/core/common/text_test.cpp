/*
 * Checks the conversions between UTF-8 bytes and UTF-16 text, the reading of single characters
 * from that text, and the trimming of its ends. Each test runs a table of cases through the
 * functions and names the failing case in its message, as hex where the bytes may not be
 * printable. Valid input has to survive the way to UTF-16 and back, while malformed input has to
 * become replacement characters of an exact number.
 */
#include "core/common/text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tarvio {
namespace {

using namespace std::string_literals;

// Bytes that are not UTF-8 give one U+FFFD for each byte that does not begin a valid sequence.
constexpr char16_t kBad = 0xFFFD;

Text Bad(size_t count) {
    return Text(count, kBad);
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char byte : bytes) {
        // A plain char may be signed, and then 0xC3 would be negative and its shifted value a
        // negative index. As unsigned it gives 12 and 3, written as "C3 ".
        const auto value = static_cast<unsigned char>(byte);
        hex += {kDigits[value >> 4], kDigits[value & 0xF], ' '};
    }
    return hex;
}

TEST(FromUtf8, DecodesTheShortestFormsOfScalarValuesAndReplacesEveryOtherByte) {
    struct Case {
        std::string utf8;
        Text text;
        bool valid;
    };
    // A broken sequence is replaced byte by byte, and decoding resumes at the next byte: in E2 82
    // "x" the first two bytes give two U+FFFD and the "x" is kept. The "s" suffix keeps a zero
    // byte inside a literal, and a literal is split before "b" where that letter would otherwise
    // be read as one more hex digit.
    const Case cases[] = {
        {"", u"", true},
        {"Project saved", u"Project saved", true},
        {"a\0b"s, u"a\0b"s, true},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9", true},
        {"\xC2\x80", u"\u0080", true},
        {"\xDF\xBF", u"\u07FF", true},
        {"\xE0\xA0\x80", u"\u0800", true},
        {"\xE2\x82\xAC", u"\u20AC", true},
        {"\xED\x9F\xBF", u"\uD7FF", true}, // the last unit below the surrogates
        {"\xEE\x80\x80", u"\uE000", true}, // the first above them
        {"\xEF\xBF\xBF", u"\uFFFF", true},
        {"\xF0\x90\x80\x80", u"\U00010000", true},
        {"\xF0\x9F\x98\x80", u"\U0001F600", true},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF", true},
        // Overlong forms: "/" in two, three and four bytes, and the longest values one byte
        // more than they need.
        {"\xC0\xAF", Bad(2), false},
        {"\xE0\x80\xAF", Bad(3), false},
        {"\xF0\x80\x80\xAF", Bad(4), false},
        {"\xC1\xBF", Bad(2), false},
        {"\xE0\x9F\xBF", Bad(3), false},
        {"\xF0\x8F\xBF\xBF", Bad(4), false},
        {"a\xC0\x8A"
         "b",
         u"a" + Bad(2) + u"b", false},
        // Surrogates encoded one by one, alone or as a pair.
        {"\xED\xA0\x80", Bad(3), false},
        {"\xED\xBF\xBF", Bad(3), false},
        {"\xED\xA0\xBD\xED\xB8\x80", Bad(6), false},
        // Beyond U+10FFFF, and lead bytes that never begin a sequence.
        {"\xF4\x90\x80\x80", Bad(4), false},
        {"\xF7\xBF\xBF\xBF", Bad(4), false},
        {"\xF8\x88\x80\x80\x80", Bad(5), false},
        {"\xFE\xFF", Bad(2), false},
        // Cut short at the end or by a byte that does not continue the sequence.
        {"a\xC3", u"a" + Bad(1), false},
        {"\xE2\x82", Bad(2), false},
        {"\xF0\x9F\x98", Bad(3), false},
        {"\xE2\x82x", Bad(2) + u"x", false},
        {"\xC3\xC3\xA9", Bad(1) + u"\u00E9", false},
        // A continuation byte without its lead.
        {"\x80", Bad(1), false},
        {"x\xBFy", u"x" + Bad(1) + u"y", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromUtf8(c.utf8), c.text) << Hex(c.utf8);
        // The strict decoder takes the same input but gives no text at all where FromUtf8 would
        // put in a replacement.
        const std::optional<Text> valid = FromValidUtf8(c.utf8);
        EXPECT_EQ(valid.has_value(), c.valid) << Hex(c.utf8);
        if (c.valid) {
            EXPECT_EQ(valid, c.text) << Hex(c.utf8);
            // Only valid input can make the round trip: a replaced byte would come back as EF BF
            // BD.
            EXPECT_EQ(ToUtf8(c.text), c.utf8) << Hex(c.utf8);
        }
    }
}

TEST(ToUtf8, EncodesPairsWholeAndALoneSurrogateAsTheReplacement) {
    struct Case {
        Text text;
        std::string utf8;
    };
    // A pair is one scalar value and so one sequence of four bytes: D83D DD25 is U+1F525, F0 9F 94
    // A5. Each half left alone becomes EF BF BD, and the unit after it is still encoded by itself.
    const Case cases[] = {
        {u"\U0001F525", "\xF0\x9F\x94\xA5"},
        {Text(1, 0xD83D), "\xEF\xBF\xBD"},
        {Text(1, 0xDD25), "\xEF\xBF\xBD"},
        {Text{0xD83D, u'x'}, "\xEF\xBF\xBDx"},
        {Text{0xDD25, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"}, // low before high is no pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(c.text), c.utf8) << Hex(c.utf8);
}

TEST(TextCharacter, ASurrogatePairIsOneCharacterOfTwoUnitsAndAnythingElseOneUnit) {
    struct Case {
        Text text;
        size_t at;
        char32_t code;
        size_t units;
    };
    // A high surrogate counts as half of a pair only if a low one follows. Otherwise its own value
    // is the code, so D83D before "x" gives 0xD83D and one unit, not U+FFFD.
    const Case cases[] = {
        {u"a\U0001F525", 0, U'a', 1},         {u"a\U0001F525", 1, U'\U0001F525', 2},
        {u"\U0010FFFF", 0, U'\U0010FFFF', 2}, {u"\U00010000", 0, U'\U00010000', 2},
        {Text{0xD83D, u'x'}, 0, 0xD83D, 1},   {Text(1, 0xD83D), 0, 0xD83D, 1},
        {Text{0xDD25, 0xD83D}, 0, 0xDD25, 1}, {u"\uFFFF", 0, 0xFFFF, 1},
    };
    for (const Case& c : cases) {
        const TextCharacter character = CharacterAt(c.text, c.at);
        EXPECT_EQ(character.code, c.code) << ToUtf8(c.text) << " at " << c.at;
        EXPECT_EQ(character.units, c.units) << ToUtf8(c.text) << " at " << c.at;
        // For a pair, AppendCodePoint has to produce the same two units that CharacterAt read.
        if (c.units == 2) {
            Text appended;
            AppendCodePoint(appended, c.code);
            EXPECT_EQ(appended, c.text.substr(c.at, 2));
        }
    }
    // U+FFFF is the greatest code that still fits in one unit; U+10000 in the table is the first
    // that needs two.
    Text plain;
    AppendCodePoint(plain, U'\uFFFF');
    EXPECT_EQ(plain, u"\uFFFF");
}

TEST(Trimmed, TakesTheUnitsItIsToldOffTheEnds) {
    using Trim = bool (*)(char16_t);
    struct Case {
        Text text;
        Trim trimmed;
        Text both;
        Text end;
    };
    // Trimming stops at the first unit the predicate refuses. With IsBlank the tab and the
    // carriage return shield the spaces behind them, so that text stays whole; with
    // IsBlankOrControl both go. 0x7F and the no-break space are not taken by either predicate
    // here, so the line feed before 0x7F stays too.
    const Case cases[] = {
        {u"  Boiler  room  ", IsBlank, u"Boiler  room", u"  Boiler  room"},
        {u"\t Boiler \r", IsBlank, u"\t Boiler \r", u"\t Boiler \r"},
        {u"\t Boiler \r", IsBlankOrControl, u"Boiler", u"\t Boiler"},
        {u"\0\x1F Boiler\n\x7F"s, IsBlankOrControl, u"Boiler\n\x7F", u"\0\x1F Boiler\n\x7F"s},
        {u"\u00A0Boiler\u00A0", IsBlankOrControl, u"\u00A0Boiler\u00A0", u"\u00A0Boiler\u00A0"},
        {u"   ", IsBlank, u"", u""},
        {u"", IsBlank, u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trimmed(c.text, c.trimmed), c.both) << ToUtf8(c.text);
        EXPECT_EQ(TrimmedEnd(c.text, c.trimmed), c.end) << ToUtf8(c.text);
    }
    // Without a predicate, spaces are trimmed.
    EXPECT_EQ(Trimmed(u" a "), u"a");
}

} // namespace
} // namespace tarvio
