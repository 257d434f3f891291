#include "core/quickrecords/quick_records_output.h"

#include "core/quickrecords/quick_records_view.h"

namespace tarvio {

TextTable QuickRecordsTable(const QuickRecords& records) {
    std::vector<QuickRecordRow> rows = QuickRecordTable(records);
    TextTable table(kQuickRecordColumns, static_cast<int>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            table.SetCell(static_cast<int>(column), static_cast<int>(row),
                          std::move(rows[row][column]));
    return table;
}

TextTable DesignedQuickRecordsTable() {
    return TextTable(kQuickRecordColumns, kQuickRecordDesignedRows);
}

} // namespace tarvio
