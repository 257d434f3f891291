/*
 * Stores a table of texts in one flat vector, row after row, and turns a column and row into an
 * index only once Holds has accepted them.
 */
#include "core/output/text_table.h"

#include <algorithm>

namespace tarvio {

namespace {

const Text kEmpty;

} // namespace

TextTable::TextTable(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      cells_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_)) {}

// With the column count fixed, changing the length moves no remaining cell.
void TextTable::SetRowCount(int rows) {
    rows_ = std::max(rows, 0);
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
}

bool TextTable::Holds(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

// In a table of 3 columns, column 1 of row 2 is cell 2 * 3 + 1 = 7.
size_t TextTable::Index(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
}

const Text& TextTable::Cell(int column, int row) const {
    if (!Holds(column, row))
        return kEmpty;
    return cells_[Index(column, row)];
}

void TextTable::SetCell(int column, int row, Text text) {
    if (!Holds(column, row))
        return;
    cells_[Index(column, row)] = std::move(text);
}

} // namespace tarvio
