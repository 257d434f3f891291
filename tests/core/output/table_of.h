#pragma once

#include "core/output/text_table.h"

#include <vector>

namespace tarvio::test {

// A table from its rows; the first row gives the column count.
inline TextTable TableOf(const std::vector<std::vector<Text>>& rows) {
    TextTable table(rows.empty() ? 0 : static_cast<int>(rows[0].size()),
                    static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            table.SetCell(static_cast<int>(column), static_cast<int>(row), rows[row][column]);
    return table;
}

} // namespace tarvio::test
