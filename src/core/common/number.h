#pragma once

#include "core/common/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvio {

// Converts a decimal text with the given separator as a single-precision number, widened to
// double: [+-]?(D+([sep]D*)?|[sep]D+)([eE][+-]?D+)?, rounded once; infinite results fail,
// results too small for single precision give 0.
std::optional<double> ConvertSingle(std::u16string_view text, char16_t separator);

// The tolerant conversion of every typed number and every real read from a document: the text
// with the user's decimal separator, then with "." made ",", then with "," made "."; else 0.
double ParseNumber(std::u16string_view text);
// The same steps; nothing when none of them accepts the text.
std::optional<double> TryParseNumber(std::u16string_view text);

// The plain decimal integer conversion [+-]?D+ within 32 bits.
std::optional<int32_t> ConvertInt(std::u16string_view text);
// As ConvertInt; raises Error "'TEXT' is not a valid integer value" on any other text.
int32_t StrToInt(std::u16string_view text);

// The conversion of a typed real in double precision: a decimal text that ConvertSingle accepts
// with the given separator, else nothing.
std::optional<double> ConvertFloat(std::u16string_view text, char16_t separator);
// As ConvertFloat with the user's decimal separator; raises Error "'TEXT' is not a valid
// floating point value" on any other text.
double StrToFloat(std::u16string_view text);

// Fixed-point text of a value with the given number of decimals and separator, whatever the
// C library's locale ("%.6f" with a point is FormatFixed(v, 6, u'.')).
Text FormatFixed(double value, int decimals, char16_t separator);

// Up to 15 significant digits ("%.15g") with the given decimal separator, whatever the C
// library's locale: the general decimal text of a value.
Text FormatGeneral(double value, char16_t separator);

// "%i" of a value.
Text FormatInt(int64_t value);

// The text of a number in a room of its own, for a text that is written thousands of times (the
// samples of a record): assigned to a text kept from before, it reuses that text's room, and a
// text composed of several parts is made once.
class NumberUnits {
public:
    // FormatGeneral's text.
    static NumberUnits General(double value, char16_t separator);
    // FormatInt's text.
    static NumberUnits Int(int64_t value);

    std::u16string_view View() const { return {units_.data(), size_}; }

private:
    // Sign, 15 digits, separator and a three-digit exponent ("-1.23456789012345e-308"), or the
    // 20 units of the lowest integer.
    static constexpr size_t kRoom = 24;
    std::array<char16_t, kRoom> units_;
    size_t size_ = 0;
};

} // namespace tarvio
