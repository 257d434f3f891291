#pragma once

#include "common/text.h"

#include <cstddef>
#include <cstdint>

namespace tarvio {

// One row of a unit table: the symbol shown, the factor from the base unit (the nearest
// single-precision number to the unit's value) and the decimals shown.
struct UnitRow {
    const char16_t* symbol;
    float factor;
    int decimals;
};

// The row of a unit code; a code outside the table shows "---" with factor 1 and one decimal.
template <std::size_t N> const UnitRow& RowOf(const UnitRow (&table)[N], int32_t code) {
    static constexpr UnitRow kUnknownUnit = {u"---", 1.0f, 1};
    return code >= 0 && code < static_cast<int32_t>(N) ? table[code] : kUnknownUnit;
}

// " [" + symbol + "]"
inline Text UnitSuffix(const UnitRow& row) {
    return u" [" + Text(row.symbol) + u"]";
}

} // namespace tarvio
