#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvio {

// One row of a unit table: the symbol shown, the factor from the base unit (the nearest
// single-precision number to the unit's value) and the decimals shown.
struct UnitRow {
    const char16_t* symbol;
    float factor;
    int decimals;
    // The name in the unit selection list where it differs from the symbol.
    const char16_t* listed = nullptr;
};

// The units of one quantity in the order of their codes, the base values shown as numbers
// (others show "-----") and the word of a caption without a label (translated when shown).
struct UnitTable {
    std::span<const UnitRow> rows;
    double lowest;
    double highest;
    const char16_t* word;
};

// The row of a unit code; a code outside the table shows "---" with factor 1 and one decimal.
const UnitRow& RowOf(const UnitTable& table, int32_t code);
// The symbol of a row as the unit selection list shows it.
Text ListedSymbol(const UnitRow& row);
bool IsInRange(const UnitTable& table, double value);
// The base value in the unit with the unit's decimals, or "-----" outside the range.
Text QuantityText(const UnitTable& table, double value, int32_t code);
// " [" + symbol + "]"
Text UnitSuffix(const UnitTable& table, int32_t code);
// label + " [" + symbol + "]"; an empty label is the translation of the table's word.
Text UnitCaption(const UnitTable& table, std::u16string_view label, int32_t code);
// The base value that a typed text gives in the unit.
double QuantityFromText(const UnitTable& table, std::u16string_view text, int32_t code);
// A code brought into the table.
int32_t ClampUnit(const UnitTable& table, int32_t code);

} // namespace tarvio
