#include "core/common/number.h"

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace tarvio {

namespace {

// What ParseNumber reads a text as: the text itself, its points made commas, or its points and
// commas made points. Only separators change, so the digits stay where the text has them.
enum class Separators { AsTyped, PointsAsCommas, AllAsPoints };

char16_t Mapped(char16_t c, Separators separators) {
    if (separators == Separators::PointsAsCommas && c == u'.')
        return u',';
    if (separators == Separators::AllAsPoints && c == u',')
        return u'.';
    return c;
}

// The runs of digits of a decimal text, as views into it.
struct DecimalParts {
    bool negative = false;
    std::u16string_view integer;
    std::u16string_view fraction;
    bool exponentNegative = false;
    std::u16string_view exponent;
};

std::optional<DecimalParts> SplitDecimal(std::u16string_view text, char16_t separator,
                                         Separators separators) {
    DecimalParts parts;
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && IsDecimalDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        parts.negative = text[i++] == u'-';
    parts.integer = digits();
    if (i < text.size() && Mapped(text[i], separators) == separator) {
        ++i;
        parts.fraction = digits();
    }
    if (parts.integer.empty() && parts.fraction.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            parts.exponentNegative = text[i++] == u'-';
        parts.exponent = digits();
        if (parts.exponent.empty())
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return parts;
}

// Decimal position of the leading non-zero digit (1 for 1..9.99, 0 for 0.1..0.99).
long LeadingDigitMagnitude(const DecimalParts& parts) {
    long exponent = 0;
    for (char16_t c : parts.exponent)
        exponent = std::min(exponent * 10 + (c - u'0'), 1'000'000'000L);
    if (parts.exponentNegative)
        exponent = -exponent;
    const size_t firstInteger = parts.integer.find_first_not_of(u'0');
    if (firstInteger != std::u16string_view::npos)
        return exponent + static_cast<long>(parts.integer.size() - firstInteger);
    const size_t firstFraction = parts.fraction.find_first_not_of(u'0');
    return exponent - static_cast<long>(firstFraction);
}

// Clinger's shortcut: a significand below 2^24 and a power of ten up to 10^10 are both exact in
// single precision, so one multiplication or division rounds the decimal value once, as
// from_chars does. Most document reals ("120.500000") take it; the rest go to from_chars.
std::optional<float> ExactShortcut(const DecimalParts& parts) {
    if constexpr (FLT_EVAL_METHOD != 0)
        return std::nullopt; // wider intermediate results would round twice
    constexpr uint32_t kExactLimit = uint32_t{1} << 24;
    constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                      1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr int kLargestPower = 10;
    if (parts.exponent.size() > 2)
        return std::nullopt;
    std::u16string_view fraction = parts.fraction;
    while (!fraction.empty() && fraction.back() == u'0')
        fraction.remove_suffix(1);
    uint32_t significand = 0;
    for (const std::u16string_view digits : {parts.integer, fraction}) {
        for (const char16_t c : digits) {
            significand = significand * 10 + static_cast<uint32_t>(c - u'0');
            if (significand >= kExactLimit)
                return std::nullopt;
        }
    }
    int exponent = 0;
    for (const char16_t c : parts.exponent)
        exponent = exponent * 10 + (c - u'0');
    if (parts.exponentNegative)
        exponent = -exponent;
    exponent -= static_cast<int>(fraction.size());
    if (exponent < -kLargestPower || exponent > kLargestPower)
        return std::nullopt;
    const auto exact = static_cast<float>(significand);
    return exponent >= 0 ? exact * kPowersOfTen[exponent] : exact / kPowersOfTen[-exponent];
}

// The short decimal texts that documents hold and users type, [+-]?D*([.,]D*)? with a digit and
// at most 19 of them, read in one pass, where "." and "," are both read as the separator: the
// value the steps of TryParseNumber give, when Clinger's shortcut takes it, into `value`. False
// for any other text, which the steps then take. A real given back, not an optional: that one
// comes back through memory, its two parts stored apart and read as one, and the read waits.
bool ShortDecimal(std::u16string_view text, double& value) {
    if constexpr (FLT_EVAL_METHOD != 0)
        return false;
    constexpr uint64_t kExactLimit = uint64_t{1} << 24;
    constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                      1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    constexpr int kLargestPower = 10;
    constexpr int kMostDigits = 19;
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    uint64_t significand = 0;
    int count = 0;
    for (; i < text.size() && IsDecimalDigit(text[i]); ++i, ++count)
        significand = significand * 10 + static_cast<uint64_t>(text[i] - u'0');
    int fraction = 0;
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        // The zeros that end the fraction ("120.500000") are only counted: they add nothing to
        // the value, and the search for them stops at the separator.
        size_t end = text.size();
        while (text[end - 1] == u'0')
            --end;
        count += static_cast<int>(text.size() - end);
        for (++i; i < end && IsDecimalDigit(text[i]); ++i, ++fraction)
            significand = significand * 10 + static_cast<uint64_t>(text[i] - u'0');
        count += fraction;
        if (i == end)
            i = text.size();
    }
    if (i != text.size() || count == 0 || count > kMostDigits || significand >= kExactLimit ||
        fraction > kLargestPower)
        return false;
    const double widened = static_cast<float>(significand) / kPowersOfTen[fraction];
    value = negative ? -widened : widened;
    return true;
}

void AppendDigits(std::string& ascii, std::u16string_view digits) {
    for (char16_t c : digits)
        ascii.push_back(static_cast<char>(c));
}

std::optional<double> ConvertSingle(std::u16string_view text, char16_t separator,
                                    Separators separators) {
    const auto parts = SplitDecimal(text, separator, separators);
    if (!parts)
        return std::nullopt;
    if (const auto value = ExactShortcut(*parts)) {
        const double widened = *value;
        return parts->negative ? -widened : widened;
    }
    // The digits with "." and "e" as from_chars takes them; most fit the string's own room.
    std::string ascii;
    ascii.reserve(parts->integer.size() + parts->fraction.size() + parts->exponent.size() + 4);
    if (parts->integer.empty())
        ascii.push_back('0');
    AppendDigits(ascii, parts->integer);
    if (!parts->fraction.empty()) {
        ascii.push_back('.');
        AppendDigits(ascii, parts->fraction);
    }
    if (!parts->exponent.empty()) {
        ascii.push_back('e');
        if (parts->exponentNegative)
            ascii.push_back('-');
        AppendDigits(ascii, parts->exponent);
    }
    float value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (LeadingDigitMagnitude(*parts) > 0)
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != ascii.data() + ascii.size() || std::isinf(value)) {
        return std::nullopt;
    }
    const double widened = value;
    return parts->negative ? -widened : widened;
}

// The C library's text of a number as units, its "." the separator given; gives the end of
// what was written.
char16_t* Widened(const char* begin, const char* end, char16_t* out, char16_t separator) {
    for (; begin != end; ++begin, ++out)
        *out = *begin == '.' ? separator : static_cast<char16_t>(*begin);
    return out;
}

Text WidenedText(const char* begin, const char* end, char16_t separator) {
    Text text(static_cast<size_t>(end - begin), u'\0');
    Widened(begin, end, text.data(), separator);
    return text;
}

} // namespace

std::optional<double> ConvertSingle(std::u16string_view text, char16_t separator) {
    return ConvertSingle(text, separator, Separators::AsTyped);
}

namespace {

// The steps of TryParseNumber after the short decimal's: the text with the user's separator,
// with "." made ",", with "," made ".".
std::optional<double> ConvertedInSteps(std::u16string_view text, char16_t separator) {
    if (auto value = ConvertSingle(text, separator, Separators::AsTyped))
        return *value;
    // A form that reads as the text itself, or as a form already tried, fails again: not tried.
    const bool points = text.find(u'.') != std::u16string_view::npos;
    const bool commas = text.find(u',') != std::u16string_view::npos;
    if (points) {
        if (auto value = ConvertSingle(text, separator, Separators::PointsAsCommas))
            return *value;
    }
    if (commas) {
        if (auto value = ConvertSingle(text, separator, Separators::AllAsPoints))
            return *value;
    }
    return std::nullopt;
}

// Where the user's separator is one of the two, the steps read "." and "," alike, as the short
// decimal does.
bool ShortDecimalReadsAsSteps(char16_t separator) {
    return separator == u'.' || separator == u',';
}

} // namespace

double ParseNumber(std::u16string_view text) {
    // A real of its own, not TryParseNumber's optional (see ShortDecimal).
    const char16_t separator = CurrentLocale().decimalSeparator;
    double value = 0;
    if (ShortDecimalReadsAsSteps(separator) && ShortDecimal(text, value))
        return value;
    return ConvertedInSteps(text, separator).value_or(0);
}

std::optional<double> TryParseNumber(std::u16string_view text) {
    const char16_t separator = CurrentLocale().decimalSeparator;
    double value = 0;
    if (ShortDecimalReadsAsSteps(separator) && ShortDecimal(text, value))
        return value;
    return ConvertedInSteps(text, separator);
}

std::optional<int32_t> ConvertInt(std::u16string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDecimalDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - u'0');
        if (value > int64_t{1} << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t StrToInt(std::u16string_view text) {
    if (auto value = ConvertInt(text))
        return *value;
    throw Error(u"'" + Text(text) + u"' is not a valid integer value");
}

std::optional<double> ConvertFloat(std::u16string_view text, char16_t separator) {
    if (!ConvertSingle(text, separator))
        return std::nullopt;
    std::string ascii = ToUtf8(text);
    std::replace(ascii.begin(), ascii.end(), static_cast<char>(separator), '.');
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(ascii.begin());
    double value = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value;
}

double StrToFloat(std::u16string_view text) {
    if (auto value = ConvertFloat(text, CurrentLocale().decimalSeparator))
        return *value;
    throw Error(u"'" + Text(text) + u"' is not a valid floating point value");
}

Text FormatFixed(double value, int decimals, char16_t separator) {
    const auto fixed = [&](char* begin, char* end) {
        return std::to_chars(begin, end, value, std::chars_format::fixed, decimals);
    };
    // Every value of a few decimals fits the room on the stack; the largest values with many
    // decimals take more, so a buffer grows until the whole text fits.
    char room[64];
    std::to_chars_result result = fixed(room, room + sizeof room);
    if (result.ec != std::errc::value_too_large)
        return WidenedText(room, result.ptr, separator);
    std::string buffer(2 * sizeof room, '\0');
    while ((result = fixed(buffer.data(), buffer.data() + buffer.size())).ec ==
           std::errc::value_too_large)
        buffer.resize(buffer.size() * 2);
    return WidenedText(buffer.data(), result.ptr, separator);
}

Text FormatGeneral(double value, char16_t separator) {
    return Text(NumberUnits::General(value, separator).View());
}

Text FormatInt(int64_t value) {
    return Text(NumberUnits::Int(value).View());
}

NumberUnits NumberUnits::General(double value, char16_t separator) {
    char room[kRoom];
    const auto result =
        std::to_chars(room, room + sizeof room, value, std::chars_format::general, 15);
    NumberUnits units;
    units.size_ = static_cast<size_t>(Widened(room, result.ptr, units.units_.data(), separator) -
                                      units.units_.data());
    return units;
}

NumberUnits NumberUnits::Int(int64_t value) {
    // The digits from the last; the magnitude unsigned, as the lowest value has no positive one.
    uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::array<char16_t, kRoom> reversed;
    size_t count = 0;
    do {
        reversed[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    NumberUnits units;
    if (value < 0)
        units.units_[units.size_++] = u'-';
    while (count != 0)
        units.units_[units.size_++] = reversed[--count];
    return units;
}

} // namespace tarvio
