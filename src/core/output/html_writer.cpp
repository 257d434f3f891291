/*
 * Builds an HTML page as UTF-16 text in memory and encodes it in one go at the end. Both page
 * builders put fixed markup around AppendRows, which writes a range of rows as the body of one
 * table. The two-table page calls it twice over the same source table, with other rows and column
 * counts. The save functions only pass the finished bytes on to the export file writer.
 */
#include "core/output/html_writer.h"

#include "core/common/utf16_file.h"
#include "core/output/export_file.h"

#include <algorithm>

namespace tarvio {

namespace {

// The first character becomes the byte-order mark once encoded; the charset named in the page must
// agree with the encoding used at the end.
constexpr std::u16string_view kHead =
    u"\uFEFF"
    u"<html><head>\n"
    u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
    u"charset=utf-16\">\n"
    u"<title>Export</title>\n"
    u"<style>\n"
    u"<!--\n"
    u"TD{ font-family: \"arial\", \"helvetica\"; font-size: 10pt }\n"
    u"-->\n"
    u"</style>\n";
constexpr std::u16string_view kTableOpen =
    u"<table width=\"100%\" border=\"1\" cellpadding=\"2\" cellspacing=\"2\">\n";
// Closes the first table only, so kTableOpen has to follow before any more rows.
constexpr std::u16string_view kBetweenTables = u"</table><br>";
constexpr std::u16string_view kEnd = u"</table></body></html>";

// One pass over the source text, so the "&" of a reference just written is not escaped again.
// Quotation marks may stay as they are because cells stand between tags, not within attributes.
void AppendEscaped(Text& page, const Text& text) {
    for (const char16_t c : text) {
        switch (c) {
        case u'&':
            page += u"&amp;";
            break;
        case u'<':
            page += u"&lt;";
            break;
        case u'>':
            page += u"&gt;";
            break;
        default:
            page += c;
        }
    }
}

// Rows [firstRow, endRow) with the given columns; the first of them is the heading row.
void AppendRows(Text& page, const TextTable& table, int firstRow, int endRow, int columns) {
    for (int row = firstRow; row < endRow; ++row) {
        // Measured from firstRow, not from row 0, so the second of two tables gets a heading as
        // well.
        const bool heading = row == firstRow;
        page += heading ? u"<tr bgcolor=\"#BDD6EF\">\n" : u"<tr>\n";
        for (int column = 0; column < columns; ++column) {
            page += heading ? u"<td><b>" : u"<td>";
            const Text& text = table.Cell(column, row);
            if (text.empty())
                page += u"&nbsp;";
            else
                AppendEscaped(page, text);
            page += heading ? u"</b></td>\n" : u"</td>\n";
        }
        page += u"</tr>\n";
    }
}

// Keeps a caller's column count within the table, a negative one becoming 0, as AppendRows does
// not check it.
int ColumnsWithin(const TextTable& table, int columns) {
    return std::clamp(columns, 0, table.ColumnCount());
}

} // namespace

std::string HtmlBytes(const TextTable& table) {
    Text page(kHead);
    page += kTableOpen;
    AppendRows(page, table, 0, table.RowCount(), table.ColumnCount());
    page += kEnd;
    return Utf16LeBytes(page);
}

std::string HtmlTwoTablesBytes(const TextTable& table, int firstColumns, int firstRows,
                               int secondColumns) {
    // With 10 rows and firstRows 3, rows 0 to 2 form the first table, row 3 is dropped and rows 4
    // to 9 form the second. With firstRows 10 or more, the second part would start at 11 and stays
    // without rows.
    const int separatingRow = std::clamp(firstRows, 0, table.RowCount());
    Text page(kHead);
    page += kTableOpen;
    AppendRows(page, table, 0, separatingRow, ColumnsWithin(table, firstColumns));
    page += kBetweenTables;
    page += kTableOpen;
    AppendRows(page, table, separatingRow + 1, table.RowCount(),
               ColumnsWithin(table, secondColumns));
    page += kEnd;
    return Utf16LeBytes(page);
}

bool SaveGridAsHtml(const TextTable& table, const std::filesystem::path& fileName) {
    return WriteExportFile(fileName, ExportFormat::Html, HtmlBytes(table));
}

bool SaveGridAsHtmlTwoTables(const TextTable& table, const std::filesystem::path& fileName,
                             int firstColumns, int firstRows, int secondColumns) {
    return WriteExportFile(fileName, ExportFormat::Html,
                           HtmlTwoTablesBytes(table, firstColumns, firstRows, secondColumns));
}

} // namespace tarvio
