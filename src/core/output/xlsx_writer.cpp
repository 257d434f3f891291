/*
 * Turns a table into the bytes of an XLSX workbook, or into nothing in a build without the
 * library. XlsxBytes checks the size, lets WriteWorkbook fill a temporary file, reads it back and
 * removes it. WriteWorkbook creates the workbook and its sheet, sends each filled cell through
 * WriteCell, which picks the cell type and reports a width, and sets widths and frozen rows before
 * closing. The formats are shared by all cells through one Formats object that lives as long as
 * the workbook is open.
 */
#include "core/output/xlsx_writer.h"

#ifdef TARVIO_XLSX

#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/documents/replacing_file.h"
#include "core/output/document_metadata.h"
#include "core/output/spreadsheet_cell.h"
#include "core/output/xlsx_library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

namespace tarvio {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr size_t kMaxSheetName = 31;
constexpr size_t kMaxCellCharacters = 32767;
// Widths in characters of the default font: room for the longest text and a little margin.
constexpr double kWidthMargin = 2;
constexpr double kMaxWidth = 80;

// The first `most` characters of a text (a surrogate pair is one).
std::u16string_view FirstCharacters(std::u16string_view text, size_t most) {
    // Moves by whole characters, so the cut never falls between the halves of a surrogate pair.
    size_t at = 0;
    for (size_t count = 0; at < text.size() && count < most; ++count)
        at += CharacterAt(text, at).units;
    return text.substr(0, at);
}

size_t CharacterCount(std::u16string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count)
        at += CharacterAt(text, at).units;
    return count;
}

std::string SheetName(const Text& name) {
    // The cut comes first, so that an apostrophe it brings to the end is still replaced below.
    // Each replacement is one unit for one unit and keeps the length: "A/B" becomes "A_B".
    Text sheet(FirstCharacters(name, kMaxSheetName));
    for (char16_t& c : sheet)
        if (std::u16string_view(u"[]:*?/\\").find(c) != std::u16string_view::npos)
            c = u'_';
    // Nor may it begin or end with an apostrophe.
    if (!sheet.empty() && sheet.front() == u'\'')
        sheet.front() = u'_';
    if (!sheet.empty() && sheet.back() == u'\'')
        sheet.back() = u'_';
    return sheet.empty() ? "Sheet1" : ToUtf8(sheet);
}

std::vector<int> HeadingRows(const TextTable& table, const std::optional<StackedTables>& stacked) {
    // Rows stay in ascending order, because WriteWorkbook takes the last one as the end of the
    // frozen part. With firstRows 5 the second heading is row 6, and it is left out when the table
    // has fewer than 7 rows.
    std::vector<int> rows{0};
    if (stacked && stacked->firstRows + 1 < table.RowCount())
        rows.push_back(stacked->firstRows + 1);
    return rows;
}

// The workbook's formats, each made once: one per number format code, and the bold headings.
class Formats {
public:
    Formats(const XlsxFunctions& xlsx, lxw_workbook* workbook) : xlsx_(xlsx), workbook_(workbook) {
        bold_ = xlsx_.workbookAddFormat(workbook_);
        xlsx_.formatSetBold(bold_);
    }

    lxw_format* Bold() const { return bold_; }

    lxw_format* Numbers(const std::string& code) {
        // A code seen for the first time gets a null entry, and the reference stores the new
        // format right in the map. Without this sharing every number cell would add a format of
        // its own to the workbook.
        lxw_format*& format = numbers_[code];
        if (format == nullptr) {
            format = xlsx_.workbookAddFormat(workbook_);
            xlsx_.formatSetNumFormat(format, code.c_str());
        }
        return format;
    }

private:
    const XlsxFunctions& xlsx_;
    // The workbook owns the formats and frees them when closed, so no format pointer may be used
    // after workbookClose.
    lxw_workbook* workbook_;
    lxw_format* bold_ = nullptr;
    std::map<std::string, lxw_format*> numbers_;
};

// Writes one cell; the characters it shows, for the column's width.
size_t WriteCell(const XlsxFunctions& xlsx, lxw_worksheet* sheet, int column, int row,
                 const Text& text, bool heading, Formats& formats, const UserLocale& locale) {
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    // A heading is not examined for a number, date or time.
    const SpreadsheetCell cell = heading ? SpreadsheetCell{} : SpreadsheetCellOf(text, locale);
    if (const auto* number = std::get_if<CellNumber>(&cell)) {
        xlsx.worksheetWriteNumber(sheet, r, c, number->value,
                                  formats.Numbers(NumberFormatCode(*number)));
    } else if (const auto* date = std::get_if<CalendarDate>(&cell)) {
        lxw_datetime when{date->year, date->month, date->day, 0, 0, 0};
        xlsx.worksheetWriteDatetime(sheet, r, c, &when, formats.Numbers(DateFormatCode(locale)));
    } else if (const auto* time = std::get_if<CellTime>(&cell)) {
        // A spreadsheet keeps a time as a fraction of a day: 6:00:00 is 21600 / 86400 = 0.25.
        const double day = (time->hour * 3600 + time->minute * 60 + time->second) / 86400.0;
        xlsx.worksheetWriteNumber(sheet, r, c, day, formats.Numbers(TimeFormatCode(*time)));
    } else {
        const std::u16string_view shown = FirstCharacters(text, kMaxCellCharacters);
        xlsx.worksheetWriteString(sheet, r, c, ToUtf8(shown).c_str(),
                                  heading ? formats.Bold() : nullptr);
        return CharacterCount(shown);
    }
    // The width of a number, date or time is taken from its source text, since its format is meant
    // to show the same characters.
    return CharacterCount(Trimmed(text));
}

bool WriteWorkbook(const XlsxFunctions& xlsx, const std::filesystem::path& file,
                   const TextTable& table, const std::optional<StackedTables>& stacked) {
    const std::string name = file.string();
    lxw_workbook* workbook = xlsx.workbookNew(name.c_str());
    if (workbook == nullptr)
        return false;
    const std::string sheetName = SheetName(table.Name());
    const std::string author = ToUtf8(DocumentAuthor());
    // The struct declares plain char pointers, hence the casts; both strings live until the
    // function returns.
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(sheetName.c_str());
    properties.author = const_cast<char*>(author.c_str());
    properties.created = DocumentCreationTime();
    xlsx.workbookSetProperties(workbook, &properties);
    lxw_worksheet* sheet = xlsx.workbookAddWorksheet(workbook, sheetName.c_str());
    // Closing is also what frees the workbook, so it is needed on this way out too.
    if (sheet == nullptr) {
        xlsx.workbookClose(workbook);
        return false;
    }
    Formats formats(xlsx, workbook);
    const UserLocale& locale = CurrentLocale();
    const std::vector<int> headings = HeadingRows(table, stacked);
    std::vector<size_t> widths(static_cast<size_t>(table.ColumnCount()), 0);
    for (int row = 0; row < table.RowCount(); ++row) {
        const bool heading = std::ranges::find(headings, row) != headings.end();
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const Text& text = table.Cell(column, row);
            // Skipped cells add nothing to the width, so a column without any text keeps 0 and is
            // left at the default width below.
            if (text.empty())
                continue;
            size_t& width = widths[static_cast<size_t>(column)];
            width = std::max(width,
                             WriteCell(xlsx, sheet, column, row, text, heading, formats, locale));
        }
    }
    // A longest text of 10 characters gives a width of 12; from 78 characters on the width stays
    // at 80.
    for (size_t column = 0; column < widths.size(); ++column)
        if (widths[column] > 0)
            xlsx.worksheetSetColumn(
                sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                std::min(static_cast<double>(widths[column]) + kWidthMargin, kMaxWidth), nullptr);
    // The call takes the first row that scrolls: with headings in rows 0 and 6 it is 7, and rows 0
    // to 6 stay in view.
    xlsx.worksheetFreezePanes(sheet, static_cast<lxw_row_t>(headings.back() + 1), 0);
    // The library puts the file together only on closing, so this result tells whether the
    // workbook was written.
    return xlsx.workbookClose(workbook) == LXW_NO_ERROR;
}

std::optional<std::string> BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that did not open also reads as no bytes; is_open tells it from an empty one.
    if (in.bad() || !in.is_open())
        return std::nullopt;
    return bytes;
}

} // namespace

bool XlsxAvailable() {
    return true;
}

std::optional<std::string> XlsxBytes(const TextTable& table,
                                     const std::optional<StackedTables>& stacked) {
    // Checked before the library is loaded; the limits also keep every index within the row and
    // column types WriteCell casts to.
    if (table.RowCount() > kMaxRows || table.ColumnCount() > kMaxColumns)
        return std::nullopt;
    // A failure to load throws here, before there is a temporary file to clean up.
    const XlsxFunctions& xlsx = Xlsx();
    // The library writes only files: a file of its own, read and removed at once.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::temp_directory_path(error) /
                                       ("tarvio-" + ReplacingFile::RandomName() + ".xlsx");
    if (error)
        return std::nullopt;
    std::optional<std::string> bytes;
    if (WriteWorkbook(xlsx, file, table, stacked))
        bytes = BytesOf(file);
    // Runs after a failed write as well, to take away a partial file. Its own error is ignored, as
    // the bytes are already in memory.
    std::filesystem::remove(file, error);
    return bytes;
}

} // namespace tarvio

#else

namespace tarvio {

bool XlsxAvailable() {
    return false;
}

std::optional<std::string> XlsxBytes(const TextTable&, const std::optional<StackedTables>&) {
    return std::nullopt;
}

} // namespace tarvio

#endif
