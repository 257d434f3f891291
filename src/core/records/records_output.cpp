/*
 * Turns a finished RecordsView into the two forms that leave the window: a TextTable for the XLS,
 * HTML and CSV writers, and report lines for printing. Both work from the cell texts already in
 * the view, so units and number formats are settled before this code runs. The export takes the
 * whole table; the report repeats a page head and breaks the rows into pages by counting them.
 */
#include "core/records/records_output.h"

#include "core/lang/translate.h"
#include "core/output/csv_writer.h"
#include "core/output/html_writer.h"
#include "core/output/xls_writer.h"

#include <algorithm>
#include <string>

namespace tarvio {

namespace {

void AddRow(ReportLines& report, const RecordTableRow& row) {
    for (const Text& cell : row)
        report.AddRightColumn(cell);
    report.FlushReportLine();
}

void AddLabelLine(ReportLines& report, std::u16string_view label, const Text& value) {
    report.AddLabel(Translate(label));
    report.AddLeftColumn(value);
    report.FlushReportLine();
}

// Needs a table with at least its heading row, since front() is read unchecked; MakeRecordsView
// puts that row first.
void AddPageHead(ReportLines& report, const RecordsView& view, const TZaznam& texts, int page) {
    const Text rule(90, u'-');
    report.AddLeftColumn(Translate(u"Records"));
    for (int i = 0; i < 3; ++i)
        report.AddLeftColumn(u" ");
    report.AddLeftColumn(Translate(u"Page") + u" " + FromUtf8(std::to_string(page)));
    report.FlushReportLine();
    report.AddReportLine(rule);
    AddLabelLine(report, Translatable(u"Place"), texts.Place);
    AddLabelLine(report, Translatable(u"Description"), texts.Description);
    AddLabelLine(report, Translatable(u"Valve"), texts.ValveMaker);
    AddLabelLine(report, Translatable(u"Type"), texts.ValveName);
    AddLabelLine(report, Translatable(u"Preset"), texts.PresettingText);
    report.AddReportLine(rule);
    AddRow(report, view.table.front());
    report.AddReportLine(rule);
}

} // namespace

TextTable RecordsTable(const RecordsView& view) {
    // The size is fixed up front, and SetCell takes the column before the row, the reverse of
    // view.table's indexing.
    TextTable table(kRecordTableColumns, static_cast<int>(view.table.size()));
    for (size_t row = 0; row < view.table.size(); ++row)
        for (size_t column = 0; column < view.table[row].size(); ++column)
            table.SetCell(static_cast<int>(column), static_cast<int>(row), view.table[row][column]);
    return table;
}

bool SaveRecordsTable(const TextTable& table, const std::filesystem::path& fileName,
                      ExportFormat format) {
    switch (format) {
    case ExportFormat::Xls:
        return SaveGridAsXls(table, fileName);
    case ExportFormat::Html:
        return SaveGridAsHtml(table, fileName);
    case ExportFormat::Csv:
        // CSV leaves the switch, so the return below also serves a format value outside the
        // enumeration.
        break;
    }
    return SaveGridAsCsv(table, fileName, false);
}

ReportLines RecordsReport(const RecordsView& view, const TZaznam& texts, int32_t recordCount) {
    ReportLines report;
    int page = 1;
    report.AddReportLine(u" ");
    AddPageHead(report, view, texts, page);
    // The table holds the heading row and the rows of both series; only the first is printed.
    const int32_t rows =
        std::min<int32_t>(recordCount, static_cast<int32_t>(view.table.size()) - 1);
    // Row 0 is the heading, which the page head prints, so samples start at 1. With a count of 0
    // or less the report is the first page head alone.
    for (int32_t row = 1; row <= rows; ++row) {
        // With 60 rows on the first page the break falls on multiples of 61: rows 1 to 60 on page
        // 1, 61 to 121 on page 2, and page 3 opens at 122. The break comes before the row is
        // added, so no page is left with a head but no rows.
        if (row % (kRecordsFirstPageRows + 1) == 0) {
            ++page;
            report.AddPageBreak();
            AddPageHead(report, view, texts, page);
        }
        AddRow(report, view.table[static_cast<size_t>(row)]);
    }
    return report;
}

} // namespace tarvio
