#pragma once

#include "core/output/export_file.h"
#include "core/output/report_lines.h"
#include "core/output/text_table.h"
#include "core/records/record.h"
#include "core/records/records_view.h"

namespace tarvio {

// The table of the records window as the export writers read it: its heading row, then every
// row of both series.
TextTable RecordsTable(const RecordsView& view);

// Writes the whole table as the records window's export of that format does, HTML as one
// table; the writer adds the format's extension. False when the file could not be written whole.
bool SaveRecordsTable(const TextTable& table, const std::filesystem::path& fileName,
                      ExportFormat format);

// Rows of the table of records on the first printed page; every later page holds one more.
inline constexpr int32_t kRecordsFirstPageRows = 60;

// The printed table of records: each page opens with its head (the page number, the record's
// place, description, valve, type and presetting, the table's heading row), then the rows of
// the first series, right-aligned in columns; the second series is not printed.
ReportLines RecordsReport(const RecordsView& view, const TZaznam& texts, int32_t recordCount);

} // namespace tarvio
