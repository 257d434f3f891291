#include "core/units/value_text.h"

#include "core/common/user_locale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tarvio {

namespace {

// An exact decimal: digits with the decimal point after `point` of them (point may lie before
// the first digit or after the last).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

Decimal ExactDecimal(double value) {
    // Every double has a finite decimal expansion of at most 767 significant digits.
    char buffer[1100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 800);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    Decimal decimal;
    decimal.negative = std::signbit(value);
    decimal.digits = text.substr(0, 1) + text.substr(2, e - 2);
    decimal.point = std::stoi(text.substr(e + 1)) + 1;
    return decimal;
}

// Keeps the first `keep` digits, rounding halves away from zero.
void RoundDigits(Decimal& decimal, int keep) {
    if (keep >= static_cast<int>(decimal.digits.size()))
        return;
    if (keep < 0) {
        decimal.digits.clear();
        return;
    }
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && decimal.digits[i] == '9')
        decimal.digits[i--] = '0';
    if (i >= 0) {
        ++decimal.digits[i];
    } else {
        decimal.digits.insert(decimal.digits.begin(), '1');
        ++decimal.point;
    }
}

char DigitAt(const Decimal& decimal, int position) {
    if (position < 0 || position >= static_cast<int>(decimal.digits.size()))
        return '0';
    return decimal.digits[position];
}

} // namespace

Text ScaledValueText(double value, double factor, int decimals) {
    const double product = value * factor;
    Decimal decimal;
    if (product != 0 && std::isfinite(product)) {
        decimal = ExactDecimal(product);
        RoundDigits(decimal, 10);
        RoundDigits(decimal, decimal.point + decimals);
    }
    Text text;
    if (decimal.negative && decimal.digits.find_first_not_of('0') != std::string::npos)
        text += u'-';
    if (decimal.point <= 0)
        text += u'0';
    for (int i = 0; i < decimal.point; ++i)
        text += static_cast<char16_t>(DigitAt(decimal, i));
    if (decimals > 0) {
        text += CurrentLocale().decimalSeparator;
        for (int i = 0; i < decimals; ++i)
            text += static_cast<char16_t>(DigitAt(decimal, decimal.point + i));
    }
    return text;
}

} // namespace tarvio
