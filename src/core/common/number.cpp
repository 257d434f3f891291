#include "common/number.h"

#include "common/error.h"
#include "common/user_locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tarvio {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

struct DecimalParts {
    bool negative = false;
    std::string integer;
    std::string fraction;
    bool exponentNegative = false;
    std::string exponent;
};

std::optional<DecimalParts> SplitDecimal(std::u16string_view text, char16_t separator) {
    DecimalParts parts;
    size_t i = 0;
    auto digits = [&](std::string& into) {
        while (i < text.size() && IsDigit(text[i]))
            into.push_back(static_cast<char>(text[i++]));
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        parts.negative = text[i++] == u'-';
    digits(parts.integer);
    if (i < text.size() && text[i] == separator) {
        ++i;
        digits(parts.fraction);
    }
    if (parts.integer.empty() && parts.fraction.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            parts.exponentNegative = text[i++] == u'-';
        digits(parts.exponent);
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
    for (char c : parts.exponent)
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000L);
    if (parts.exponentNegative)
        exponent = -exponent;
    const size_t firstInteger = parts.integer.find_first_not_of('0');
    if (firstInteger != std::string::npos)
        return exponent + static_cast<long>(parts.integer.size() - firstInteger);
    const size_t firstFraction = parts.fraction.find_first_not_of('0');
    return exponent - static_cast<long>(firstFraction);
}

} // namespace

std::optional<double> ConvertSingle(std::u16string_view text, char16_t separator) {
    const auto parts = SplitDecimal(text, separator);
    if (!parts)
        return std::nullopt;
    std::string ascii = parts->integer.empty() ? "0" : parts->integer;
    if (!parts->fraction.empty())
        ascii += "." + parts->fraction;
    if (!parts->exponent.empty())
        ascii += (parts->exponentNegative ? "e-" : "e") + parts->exponent;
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

double ParseNumber(std::u16string_view text) {
    return TryParseNumber(text).value_or(0);
}

std::optional<double> TryParseNumber(std::u16string_view text) {
    const char16_t separator = CurrentLocale().decimalSeparator;
    if (auto value = ConvertSingle(text, separator))
        return *value;
    Text commas(text);
    std::replace(commas.begin(), commas.end(), u'.', u',');
    if (auto value = ConvertSingle(commas, separator))
        return *value;
    std::replace(commas.begin(), commas.end(), u',', u'.');
    if (auto value = ConvertSingle(commas, separator))
        return *value;
    return std::nullopt;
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
        if (!IsDigit(text[i]))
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

Text FormatFixed(double value, int decimals, char16_t separator) {
    // Enough for every value of a few decimals; the largest values with many decimals take
    // more, so the buffer grows until the whole text fits.
    std::string buffer(64, '\0');
    auto convert = [&] {
        return std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                             std::chars_format::fixed, decimals);
    };
    std::to_chars_result result = convert();
    while (result.ec == std::errc::value_too_large) {
        buffer.resize(buffer.size() * 2);
        result = convert();
    }
    Text out(buffer.data(), result.ptr);
    std::replace(out.begin(), out.end(), u'.', separator);
    return out;
}

Text FormatGeneral(double value, char16_t separator) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    Text out(buffer, result.ptr);
    std::replace(out.begin(), out.end(), u'.', separator);
    return out;
}

Text FormatInt(int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Text(buffer, result.ptr);
}

} // namespace tarvio
