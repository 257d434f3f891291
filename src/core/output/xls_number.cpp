/*
 * Decides whether a text is a decimal number and gives its value. PlainDecimal checks the shape by
 * hand and rewrites the text with a point, ConvertDouble turns that into a finite double, and
 * XlsNumber repeats both with the separators exchanged until one attempt succeeds.
 */
#include "core/output/xls_number.h"

#include "core/common/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tarvio {

namespace {

// The text in the C form with a point, when it is a decimal number of the accepted shape.
std::optional<std::string> PlainDecimal(std::u16string_view text, char16_t separator) {
    std::string plain;
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && IsDecimalDigit(text[i]))
            plain.push_back(static_cast<char>(text[i++]));
        return i - start;
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        plain.push_back(static_cast<char>(text[i++]));
    size_t mantissa = digits();
    if (i < text.size() && text[i] == separator) {
        plain.push_back('.');
        ++i;
        mantissa += digits();
    }
    // One digit on either side of the separator is enough, so ",5" passes and "," does not. This
    // also keeps the result from being empty, which ConvertDouble relies on when it looks at the
    // first character.
    if (mantissa == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            plain.push_back(static_cast<char>(text[i++]));
        if (digits() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return plain;
}

std::optional<double> ConvertDouble(std::u16string_view text, char16_t separator) {
    const auto plain = PlainDecimal(text, separator);
    if (!plain)
        return std::nullopt;
    // from_chars takes no leading plus.
    const char* begin = plain->data() + (plain->front() == '+' ? 1 : 0);
    const char* end = plain->data() + plain->size();
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    // A value too large for a double, such as "1e999", counts as no number.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> XlsNumber(std::u16string_view text, char16_t separator) {
    Text copy(Trimmed(text));
    if (auto value = ConvertDouble(copy, separator))
        return value;
    // With a comma as separator, "12.5" succeeds here as "12,5". "1.000,5" becomes "1,000,5",
    // whose second comma is left over, and fails in each attempt.
    std::replace(copy.begin(), copy.end(), u'.', u',');
    if (auto value = ConvertDouble(copy, separator))
        return value;
    std::replace(copy.begin(), copy.end(), u',', u'.');
    return ConvertDouble(copy, separator);
}

} // namespace tarvio
