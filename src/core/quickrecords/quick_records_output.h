#pragma once

#include "core/output/text_table.h"
#include "core/quickrecords/quick_record.h"

namespace tarvio {

// The rows the table of the quick records window holds before its first file: empty cells, as
// the window was designed; exported as they stand.
inline constexpr int kQuickRecordDesignedRows = 1000;

// The table of the quick records window as the export writers read it: the heading row, then
// a row per record read.
TextTable QuickRecordsTable(const QuickRecords& records);

// The table before any file was read: its designed rows, every cell empty.
TextTable DesignedQuickRecordsTable();

} // namespace tarvio
