#pragma once

#include "core/common/text.h"
#include "core/output/text_table.h"

#include <vector>

namespace tarvio {

// A cell of a table as shown: its place in the shown order of the rows below the heading row,
// and its column.
struct ShownCell {
    int position = 0;
    int column = 0;
};

// The selected cells of a table shown with its rows in the given order (table rows, 1 for the
// first below the heading row), as they go to the clipboard: the heading of each column that
// holds a selected cell, then each shown row that holds one, in the order shown; within them a
// cell not selected is empty. Nothing when nothing is selected.
std::vector<std::vector<Text>> CopiedCells(const TextTable& table,
                                           const std::vector<int>& shownRows,
                                           const std::vector<ShownCell>& selected);

// The cells as a spreadsheet pastes them into cells: a TAB between cells, a line end after each
// row; a cell holding a TAB, a line break or a double quote in double quotes, its own doubled.
Text TabSeparatedText(const std::vector<std::vector<Text>>& cells);

// The cells as an HTML table, the first row as its heading row, for the spreadsheets that take
// a table rather than text.
Text HtmlTableText(const std::vector<std::vector<Text>>& cells);

} // namespace tarvio
