#pragma once

#include "core/common/text.h"

#include <cstddef>
#include <vector>

namespace tarvio {

// A table of cell texts, addressed as a string grid is: (column, row), both from 0. The export
// writers read it; the windows show it. A cell outside the table reads as empty and cannot be
// written, so no writer and no caller ever reaches past its edges.
class TextTable {
public:
    TextTable() = default;
    TextTable(int columns, int rows);

    int ColumnCount() const { return columns_; }
    int RowCount() const { return rows_; }
    // Rows added at the end are empty; rows cut away are forgotten.
    void SetRowCount(int rows);

    const Text& Cell(int column, int row) const;
    void SetCell(int column, int row, Text text);

private:
    bool Holds(int column, int row) const;
    size_t Index(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Text> cells_; // row after row
};

} // namespace tarvio
