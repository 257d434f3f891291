/*
 * Checks the conversions between text and numbers in both directions: strict parsing of reals and
 * integers, the lenient `ParseNumber`, and formatting with a chosen decimal separator. Each part
 * pairs hand-picked edge cases with many generated values, whose expected results come from the
 * standard library's `from_chars` or `snprintf`. Reals are read in single precision and returned
 * as doubles, so expected values are rounded to float first. `ParseNumber` takes its first
 * separator from the user locale, which is why its tests install one before calling it; the strict
 * and formatting functions get theirs as an argument.
 */
#include "core/common/error.h"
#include "core/common/number.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "support/scoped_globals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tarvio {
namespace {

// Rounds to float and widens again, giving the exact double a single-precision reading must
// return; 0.015 as a plain double literal would not compare equal. The optional return type lets
// it stand directly in a `SingleCase`.
std::optional<double> Single(double value) {
    return static_cast<double>(static_cast<float>(value));
}

// An empty `value` means the text must be rejected, which differs from being read as 0.
struct SingleCase {
    std::u16string text;
    std::optional<double> value; // with "." as the separator
};

class ConvertSingleCase : public testing::TestWithParam<SingleCase> {};

TEST_P(ConvertSingleCase, FollowsTheDecimalGrammar) {
    const auto result = ConvertSingle(GetParam().text, u'.');
    // Presence is asserted first, so the expected value is only dereferenced when it exists.
    ASSERT_EQ(result.has_value(), GetParam().value.has_value()) << ToUtf8(GetParam().text);
    if (result) {
        EXPECT_EQ(*result, *GetParam().value) << ToUtf8(GetParam().text);
    }
}

// A digit is needed on at least one side of the separator, and an exponent needs digits of its
// own. Too small a value is read as 0, but one beyond the float range is rejected: `1e-50` gives 0
// and `3.5e38` gives nothing. Spaces, digit grouping, hexadecimal and the words for infinity and
// NaN are rejected too.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ConvertSingleCase,
    testing::Values(SingleCase{u"0.1", 0.100000001490116119384765625},
                    SingleCase{u"12345.678", 12345.677734375}, SingleCase{u"5", 5},
                    SingleCase{u"-5", -5}, SingleCase{u"+5", 5}, SingleCase{u"5.", 5},
                    SingleCase{u".5", 0.5}, SingleCase{u"-.5", -0.5}, SingleCase{u"1e3", 1000},
                    SingleCase{u"1.5E-2", Single(0.015)}, SingleCase{u".5e+1", 5},
                    SingleCase{u"007", 7}, SingleCase{u"3.4028234e38", FLT_MAX},
                    // Rounded once from the decimal text, as strtof does.
                    SingleCase{u"16777217", 16777216}, SingleCase{u"16777219", 16777220},
                    // Just above the midpoint of two singles, though nearest to it as a double.
                    SingleCase{u"1.000000059604644775390625000001", 1.00000011920928955078125},
                    SingleCase{u"1e-40", Single(1e-40)}, SingleCase{u"1e-50", 0},
                    SingleCase{u"1e-99999999999", 0}, SingleCase{u"0e99999999999", 0},
                    SingleCase{u"3.5e38", std::nullopt}, SingleCase{u"1e39", std::nullopt},
                    SingleCase{u"1e99999999999", std::nullopt}, SingleCase{u"", std::nullopt},
                    SingleCase{u".", std::nullopt}, SingleCase{u"-", std::nullopt},
                    SingleCase{u"+.", std::nullopt}, SingleCase{u"e5", std::nullopt},
                    SingleCase{u"1e", std::nullopt}, SingleCase{u"1e+", std::nullopt},
                    SingleCase{u"1.2.3", std::nullopt}, SingleCase{u"1,5", std::nullopt},
                    SingleCase{u"1 000", std::nullopt}, SingleCase{u" 1", std::nullopt},
                    SingleCase{u"1 ", std::nullopt}, SingleCase{u"- 1", std::nullopt},
                    SingleCase{u"+-1", std::nullopt}, SingleCase{u"inf", std::nullopt},
                    SingleCase{u"nan", std::nullopt}, SingleCase{u"0x10", std::nullopt},
                    SingleCase{u"1f", std::nullopt}, SingleCase{u"١", std::nullopt}));

// Texts of every shape a document real takes, short and long significands, trailing zeros and
// exponents around the edges of the exact shortcut: each must round as from_chars rounds the
// same digits in single precision.
TEST(ConvertSingle, RoundsOnceLikeFromChars) {
    // The fixed seed repeats the same draws on each run, so a failing text can be reproduced.
    std::mt19937 random(14);
    // A count of 0 gives an empty string, which is how texts such as `12.` with no fraction digits
    // arise.
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text.push_back(static_cast<char>('0' + random() % 10));
        return text;
    };
    for (int i = 0; i < 200000; ++i) {
        // There are one to nine digits before the point, so the text is never without a digit and
        // must always be accepted.
        std::string ascii = digits(1 + static_cast<int>(random() % 9));
        if (random() % 4 != 0)
            ascii += "." + digits(static_cast<int>(random() % 9)) + std::string(random() % 3, '0');
        if (random() % 3 == 0)
            ascii += "e" + std::to_string(static_cast<int>(random() % 31) - 15);
        // The generated values stay below 1e24 and, unless zero, at or above 1e-23. Both lie well
        // inside the float range, so `from_chars` can't report overflow or underflow here.
        float expected = 0;
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
        const auto value = ConvertSingle(FromUtf8(ascii), u'.');
        ASSERT_TRUE(value.has_value()) << ascii;
        ASSERT_EQ(*value, static_cast<double>(expected)) << ascii;
        ASSERT_EQ(*ConvertSingle(FromUtf8("-" + ascii), u'.'), -static_cast<double>(expected))
            << ascii;
    }
}

TEST(ConvertSingle, UsesTheGivenSeparator) {
    EXPECT_EQ(ConvertSingle(u"2,5", u','), 2.5);
    EXPECT_EQ(ConvertSingle(u",5e1", u','), 5);
    // The strict conversion has no fallback to the other separator; trying both is left to
    // `ParseNumber`.
    EXPECT_EQ(ConvertSingle(u"2.5", u','), std::nullopt);
}

// With a point as the user's separator, `2,5` fails as typed and again once points are made
// commas, then succeeds as `2.5`. Each attempt converts the whole text, so mixed separators such
// as `1.000,5` fail all three. Failure gives 0, which a caller can't tell from a typed 0.
TEST(ParseNumber, TriesTheTextThenCommasThenPoints) {
    struct Case {
        char16_t separator;
        std::u16string text;
        double value;
    };
    const Case cases[] = {
        {u'.', u"0.1", 0.100000001490116119384765625},
        {u'.', u"2,5", 2.5}, // third step: "," made "."
        {u',', u"2.5", 2.5}, // second step: "." made ","
        {u',', u"2,5", 2.5},
        {u'.', u"1.000,5", 0}, // "1,000,5" and "1.000.5" fail too
        {u'.', u"1,000", 1},
        {u',', u"1.000", 1},
        {u'.', u"abc", 0},
        {u'.', u"", 0},
        {u'.', u"1e39", 0},
        {u'.', u"-1000.000000", -1000},
        // Trailing zeros after a unit that ends the fraction early are not a fraction's end.
        {u'.', u"1.2x00", 0},
        {u'.', u"1.50e200", 0},
        {u'.', u"1.00e5", 100000},
        {u'.', u"1,500,00", 0},
        {u'.', u".000", 0},
        {u'.', u"-.500", -0.5},
    };
    for (const Case& c : cases) {
        // The locale is replaced for each case, since `ParseNumber` takes no separator argument.
        const test::ScopedLocale locale(UserLocale{.decimalSeparator = c.separator});
        EXPECT_EQ(ParseNumber(c.text), c.value) << ToUtf8(c.text);
    }
}

// Short decimal texts with a sign or none, leading and trailing zeros and up to 24 digits, read
// with either separator whatever the user's: each as from_chars rounds its digits in single
// precision, and 0 where it has no digit.
TEST(ParseNumber, ReadsEveryShortDecimalAsFromCharsRoundsIt) {
    std::mt19937 random(27);
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text.push_back(static_cast<char>('0' + random() % 10));
        return text;
    };
    for (const char16_t userSeparator : {u'.', u','}) {
        const test::ScopedLocale locale(UserLocale{.decimalSeparator = userSeparator});
        for (int i = 0; i < 100000; ++i) {
            const std::string sign = std::array{"", "-", "+"}[random() % 3];
            // Both the integer and the fraction may turn out empty, so the loop also produces a
            // lone sign, a lone point and an empty text.
            const std::string integer =
                std::string(random() % 3, '0') + digits(static_cast<int>(random() % 10));
            const bool separated = random() % 4 != 0;
            const std::string fraction =
                separated ? digits(static_cast<int>(random() % 10)) + std::string(random() % 9, '0')
                          : "";
            const std::string ascii = integer + (separated ? "." : "") + fraction;
            const bool hasDigits = !integer.empty() || !fraction.empty();
            float expected = 0;
            if (hasDigits) {
                // The sign is left out because `from_chars` doesn't accept a leading plus; it is
                // applied to the result afterwards. The fixed format rules out exponents, and the
                // end pointer proves that the whole text was used for the expected value.
                const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(),
                                                          expected, std::chars_format::fixed);
                ASSERT_EQ(end, ascii.data() + ascii.size()) << ascii;
                ASSERT_EQ(error, std::errc()) << ascii;
            }
            // A minus sign counts only with digits: `-0` must give negative zero, while `-` alone
            // gives positive 0.
            const double value =
                hasDigits && sign == "-" ? -static_cast<double>(expected) : expected;
            // Both separators are typed under each user locale, so every text is read once
            // directly and once through a fallback, if it has a separator at all.
            for (const char textSeparator : {'.', ','}) {
                std::string typed = sign + ascii;
                std::replace(typed.begin(), typed.end(), '.', textSeparator);
                ASSERT_EQ(ParseNumber(FromUtf8(typed)), value) << typed;
                // Needed besides the equality check, because -0.0 and 0.0 compare equal.
                ASSERT_EQ(std::signbit(ParseNumber(FromUtf8(typed))), std::signbit(value)) << typed;
            }
        }
    }
}

// The limit is on the value, not on the number of digits: sixteen digits with leading zeros still
// give 42. -2147483648 is accepted although its positive counterpart is out of range.
TEST(ConvertInt, AcceptsSignedDigitsWithin32Bits) {
    struct Case {
        std::u16string text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {u"0", 0},
        {u"-12", -12},
        {u"+12", 12},
        {u"0000000000000042", 42},
        {u"2147483647", INT32_MAX},
        {u"-2147483648", INT32_MIN},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"+", std::nullopt},
        {u" 1", std::nullopt},
        {u"1 ", std::nullopt},
        {u"1.0", std::nullopt},
        {u"1e3", std::nullopt},
        {u"0x10", std::nullopt},
        {u"--1", std::nullopt},
        {u"abc", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertInt(c.text), c.value) << ToUtf8(c.text);
}

TEST(StrToInt, RaisesTheConversionErrorWithTheText) {
    EXPECT_EQ(StrToInt(u"-12"), -12);
    for (const std::u16string text : {u"abc", u"", u"2147483648", u"1.5"}) {
        try {
            StrToInt(text);
            // Reached only when no error was thrown. It records the failure without ending the
            // test, so the remaining texts are still tried.
            ADD_FAILURE() << "no error for " << ToUtf8(text);
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"'" + text + u"' is not a valid integer value");
        }
    }
}

TEST(FormatFixed, WritesLikePrintfWithTheGivenSeparator) {
    EXPECT_EQ(FormatFixed(-1000, 6, u'.'), u"-1000.000000");
    EXPECT_EQ(FormatFixed(0.25, 6, u'.'), u"0.250000");
    EXPECT_EQ(FormatFixed(12345.677734375, 6, u'.'), u"12345.677734");
    EXPECT_EQ(FormatFixed(2.675, 2, u','), u"2,67"); // 2.675 is 2.67499999... in binary
    // 0.125 is exact in binary and so a true tie, which goes to the even digit: 0.12, not 0.13.
    EXPECT_EQ(FormatFixed(0.125, 2, u'.'), u"0.12");
    // The sign survives rounding to zero, as it does with printf.
    EXPECT_EQ(FormatFixed(-0.0000001, 6, u'.'), u"-0.000000");
    EXPECT_EQ(FormatFixed(5, 0, u'.'), u"5");
    // The largest double has 309 integer digits; the separator and six decimals make 316.
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max(), 6, u'.').size(), 316u);
    EXPECT_EQ(FormatInt(INT32_MIN), u"-2147483648");
    EXPECT_EQ(FormatInt(0), u"0");
}

TEST(FormatFixed, GivesTheWholeTextHoweverLong) {
    const Text max = FormatFixed(std::numeric_limits<double>::max(), 100, u',');
    ASSERT_EQ(max.size(), 309u + 1 + 100);
    EXPECT_EQ(max.substr(0, 17), u"17976931348623157");
    EXPECT_EQ(max.substr(309), u"," + Text(100, u'0'));
    // The lowest double is the largest one negated, so its integer digits can be taken from `max`.
    const Text lowest = FormatFixed(std::numeric_limits<double>::lowest(), 200, u'.');
    EXPECT_EQ(lowest, u"-" + max.substr(0, 309) + u"." + Text(200, u'0'));
    // 0.1 as a double has exactly 55 decimals, so the last five of the 60 are zeros.
    EXPECT_EQ(FormatFixed(0.1, 60, u'.'),
              u"0.1000000000000000055511151231257827021181583404541015625" + Text(5, u'0'));
}

// The C library's text of a value, its point made the separator: what every formatting function
// is to give, whatever the value.
// What printf writes, but a NaN written "nan" or "-nan" by its sign on every system, as the C
// library of Linux writes it: the Windows one drops the sign.
Text Printed(const char* format, double value, char16_t separator) {
    if (std::isnan(value))
        return std::signbit(value) ? u"-nan" : u"nan";
    // The longest text the tests ask for is the lowest double with six decimals: a sign, 309
    // digits, a point and six more, 317 characters in all.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    Text text = FromUtf8(buffer);
    std::replace(text.begin(), text.end(), u'.', separator);
    return text;
}

// Edge values of a double and of the instrument's float, and a spread of bit patterns.
std::vector<double> FormattedValues() {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.5,
                                  0.125,
                                  2.675,
                                  0.1,
                                  1e-4,
                                  9.99999999999999e-5,
                                  1e-5,
                                  123456789012345.0,
                                  999999999999999.0,
                                  999999999999999.5,
                                  1e15,
                                  1e16,
                                  -1000000.0,
                                  -1000.0,
                                  12345.677734375,
                                  0.30000001192092896,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::min(),
                                  std::numeric_limits<float>::denorm_min(),
                                  kInf,
                                  -kInf,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN()};
    // Random bits reach every kind of value, including subnormals, infinities and NaNs, which
    // evenly drawn numbers would hardly ever hit.
    std::mt19937_64 bits(2026);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(std::bit_cast<double>(bits()));
        // Only the low 32 bits are kept and read as a float. Widening it to double is exact for
        // every finite value.
        values.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits())));
    }
    return values;
}

TEST(FormatGeneral, WritesWhatPrintfWritesForEveryValue) {
    for (const double value : FormattedValues()) {
        for (const char16_t separator : {u'.', u','}) {
            const Text printed = Printed("%.15g", value, separator);
            // `FormatGeneral` and `NumberUnits::General` are held to the same reference text, so
            // the two ways of formatting can't drift apart unnoticed.
            EXPECT_EQ(FormatGeneral(value, separator), printed) << value;
            EXPECT_EQ(NumberUnits::General(value, separator).View(), printed) << value;
        }
    }
}

TEST(FormatFixed, WritesWhatPrintfWritesForEveryValue) {
    for (const double value : FormattedValues()) {
        // The number of decimals and the format string must agree within each pair, or the two
        // sides would round at different places.
        for (const auto& [decimals, format] :
             std::vector<std::pair<int, const char*>>{{0, "%.0f"}, {2, "%.2f"}, {6, "%.6f"}}) {
            EXPECT_EQ(FormatFixed(value, decimals, u','), Printed(format, value, u',')) << value;
        }
    }
}

TEST(FormatInt, WritesWhatPrintfWritesForEveryValue) {
    std::vector<int64_t> values = {
        0, 1, -1, 9, 10, -10, 99, 100, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN, INT64_MIN + 1};
    std::mt19937_64 bits(2026);
    // The shift keeps the sign and grows from 0 to 63, so the values range from full 64-bit
    // numbers down to 0 or -1 and cover every length of text.
    for (int i = 0; i < 1000; ++i)
        values.push_back(static_cast<int64_t>(bits()) >> (i % 64));
    for (const int64_t value : values) {
        char printed[32];
        // The cast matches `%lld` on systems where `int64_t` is a `long`. 32 characters are
        // enough, since the longest value, `INT64_MIN`, takes 20 and the terminator.
        std::snprintf(printed, sizeof printed, "%lld", static_cast<long long>(value));
        EXPECT_EQ(FormatInt(value), FromUtf8(printed)) << value;
        EXPECT_EQ(NumberUnits::Int(value).View(), FromUtf8(printed)) << value;
    }
}

} // namespace
} // namespace tarvio
