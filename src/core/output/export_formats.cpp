/*
 * Holds the table of export formats and the functions that write a text table through it. Callers
 * find a row by its enum value or by its command-line word, and the row's function pointer makes
 * the bytes. WriteExport then passes those bytes on to be written to disk. A new format needs an
 * enum value, a row at the matching place and a function with the common signature.
 */
#include "core/output/export_formats.h"

#include "core/lang/translate.h"
#include "core/output/csv_utf8_writer.h"
#include "core/output/csv_writer.h"
#include "core/output/html_writer.h"
#include "core/output/xls_writer.h"
#include "core/output/xlsx_writer.h"

#include <algorithm>
#include <array>

namespace tarvio {

namespace {

// Stands in the rows of formats that need no optional library.
bool Always() {
    return true;
}

// XLS and both CSV hold a table in one sheet and write stacked tables whole.
std::optional<std::string> Xls(const TextTable& table, const std::optional<StackedTables>&) {
    return XlsBytes(table);
}

// The one wrapper here that heeds the stacked layout; without one the whole table becomes a single
// HTML table.
std::optional<std::string> Html(const TextTable& table,
                                const std::optional<StackedTables>& stacked) {
    if (!stacked)
        return HtmlBytes(table);
    return HtmlTwoTablesBytes(table, stacked->firstColumns, stacked->firstRows,
                              stacked->secondColumns);
}

std::optional<std::string> Csv(const TextTable& table, const std::optional<StackedTables>&) {
    return CsvBytes(table);
}

std::optional<std::string> CsvUtf8(const TextTable& table, const std::optional<StackedTables>&) {
    return CsvUtf8Bytes(table);
}

// The order matters: ExportFormatOf uses the enum value as an index into these rows.
constexpr std::array<ExportFormatRow, 5> kFormats = {{
    {ExportFormat::Xls, "xls", u"xls", u"XLS Files|*.xls", Translatable(u"Export to XLS"), &Xls,
     &Always},
    {ExportFormat::Html, "html", u"htm", u"HTML Files|*.htm;*.html", Translatable(u"Export to HTM"),
     &Html, &Always},
    {ExportFormat::Csv, "csv", u"csv", u"CSV Files|*.csv", Translatable(u"Export to CSV"), &Csv,
     &Always},
    {ExportFormat::Xlsx, "xlsx", u"xlsx", u"XLSX Files|*.xlsx", Translatable(u"Export to XLSX"),
     &XlsxBytes, &XlsxAvailable},
    {ExportFormat::CsvUtf8, "csv-utf8", u"csv", u"CSV (UTF-8) Files|*.csv",
     Translatable(u"Export to CSV (UTF-8)"), &CsvUtf8, &Always},
}};

// Evaluated while compiling: a row for the enum value 3 standing at index 2 stops the build
// instead of handing out the wrong format.
constexpr bool RowsInTheOrderOfTheirFormats() {
    for (size_t i = 0; i < kFormats.size(); ++i)
        if (static_cast<size_t>(kFormats[i].format) != i)
            return false;
    return true;
}
static_assert(RowsInTheOrderOfTheirFormats(), "a format's row stands at the format's value");

} // namespace

std::span<const ExportFormatRow> ExportFormats() {
    return kFormats;
}

const ExportFormatRow& ExportFormatOf(ExportFormat format) {
    // A value past the table's end throws std::out_of_range rather than reading beyond it.
    return kFormats.at(static_cast<size_t>(format));
}

const ExportFormatRow* ExportFormatNamed(std::string_view name) {
    // The word must match exactly, case included. The pointer returned leads into the constant
    // table, so it stays valid as long as the program runs.
    const auto found = std::ranges::find(kFormats, name, &ExportFormatRow::name);
    return found == kFormats.end() ? nullptr : &*found;
}

bool WriteExport(const TextTable& table, const std::filesystem::path& fileName, ExportFormat format,
                 const std::optional<StackedTables>& stacked) {
    const std::optional<std::string> bytes = ExportFormatOf(format).bytes(table, stacked);
    // Without bytes nothing is written, so an existing file stays as it was and the result is
    // false.
    return bytes && WriteExportFile(fileName, format, *bytes);
}

std::optional<std::string> RecordsTableBytes(const TextTable& table, ExportFormat format) {
    return ExportFormatOf(format).bytes(table, std::nullopt);
}

// No stacked layout is passed, so HTML comes out as one table even when the rows hold two.
bool SaveRecordsTable(const TextTable& table, const std::filesystem::path& fileName,
                      ExportFormat format) {
    return WriteExport(table, fileName, format, std::nullopt);
}

} // namespace tarvio
