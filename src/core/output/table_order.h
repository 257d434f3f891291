#pragma once

#include "core/output/text_table.h"

#include <string_view>
#include <vector>

namespace tarvio {

enum class SortDirection { Ascending, Descending };

// Whether a cell shows no value: empty, or hyphens only (the "-----" of a value out of range,
// the "-" of a deviance without a requested flow).
bool ShowsNoValue(std::u16string_view cell);

// How two cells of one column stand when a table is sorted by it: below 0 when a comes first,
// 0 when they are alike. Numbers by their value (a point or a comma before the decimals), dates
// by their day (day.month.year as the instrument writes them, or the user's short date form),
// times of day (h:mm:ss or h:mm) by their time, any other text by its letters without regard
// to case and with each run of digits as its number ("Riser 2" before "Riser 10"). Numbers come
// before dates, dates before times, times before other texts.
int CompareCells(std::u16string_view a, std::u16string_view b);

// The rows below the heading row (1 .. RowCount - 1) in the order of a column: ascending as
// CompareCells says, alike cells in the order of the file; descending the exact reverse. Cells
// that show no value follow the others either way, in the order of the file. A column outside
// the table gives the order of the file.
std::vector<int> SortedRows(const TextTable& table, int column, SortDirection direction);

// The rows below the heading row in the order of the file.
std::vector<int> FileOrder(const TextTable& table);

// The table with a column before its own that numbers its first `numbered` rows below the heading
// row from 1, in the order of the file; its heading is the one given.
TextTable WithFileOrderColumn(const TextTable& table, const Text& heading, int numbered);

} // namespace tarvio
