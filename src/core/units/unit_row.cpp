/*
 * Holds the lookup, conversion and text building shared by quantities that a UnitTable describes.
 * RowOf resolves a code for the functions that need a row, so an unknown code gets a neutral row
 * instead of a read outside the table. Values stay in the base unit: showing applies the row's
 * factor, reading typed text divides by it.
 */
#include "core/units/unit_row.h"

#include "core/common/number.h"
#include "core/lang/translate.h"
#include "core/units/value_text.h"

#include <algorithm>

namespace tarvio {

const UnitRow& RowOf(const UnitTable& table, int32_t code) {
    // Static, because a reference to it is returned.
    static constexpr UnitRow kUnknownUnit = {u"---", 1.0f, 1};
    return code >= 0 && static_cast<size_t>(code) < table.rows.size() ? table.rows[code]
                                                                      : kUnknownUnit;
}

Text ListedSymbol(const UnitRow& row) {
    return row.listed ? row.listed : row.symbol;
}

bool IsInRange(const UnitTable& table, double value) {
    return value >= table.lowest && value <= table.highest;
}

Text QuantityText(const UnitTable& table, double value, int32_t code) {
    if (!IsInRange(table, value))
        return u"-----";
    const UnitRow& row = RowOf(table, code);
    return ScaledValueText(value, row.factor, row.decimals);
}

Text UnitSuffix(const UnitTable& table, int32_t code) {
    return u" [" + Text(RowOf(table, code).symbol) + u"]";
}

Text UnitCaption(const UnitTable& table, std::u16string_view label, int32_t code) {
    const Text shown = label.empty() ? Translate(table.word) : Text(label);
    return shown + UnitSuffix(table, code);
}

double QuantityFromText(const UnitTable& table, std::u16string_view text, int32_t code) {
    return ParseNumber(text) / RowOf(table, code).factor;
}

int32_t ClampUnit(const UnitTable& table, int32_t code) {
    // The table needs at least one row: with none the upper bound would be -1, below 0, which
    // std::clamp does not permit.
    return std::clamp(code, 0, static_cast<int32_t>(table.rows.size()) - 1);
}

} // namespace tarvio
