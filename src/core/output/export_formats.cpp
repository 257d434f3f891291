#include "core/output/export_formats.h"

#include "core/output/csv_writer.h"
#include "core/output/html_writer.h"
#include "core/output/xls_writer.h"

#include <algorithm>
#include <array>

namespace tarvio {

namespace {

// XLS and CSV hold a table in one sheet and write stacked tables whole.
bool WriteXls(const TextTable& table, const std::filesystem::path& fileName,
              const std::optional<StackedTables>&) {
    return SaveGridAsXls(table, fileName);
}

bool WriteHtml(const TextTable& table, const std::filesystem::path& fileName,
               const std::optional<StackedTables>& stacked) {
    if (!stacked)
        return SaveGridAsHtml(table, fileName);
    return SaveGridAsHtmlTwoTables(table, fileName, stacked->firstColumns, stacked->firstRows,
                                   stacked->secondColumns);
}

bool WriteCsv(const TextTable& table, const std::filesystem::path& fileName,
              const std::optional<StackedTables>&) {
    return SaveGridAsCsv(table, fileName, false);
}

constexpr std::array<ExportFormatRow, 3> kFormats = {{
    {ExportFormat::Xls, "xls", u"xls", u"XLS Files|*.xls", &WriteXls},
    {ExportFormat::Html, "html", u"htm", u"HTML Files|*.htm;*.html", &WriteHtml},
    {ExportFormat::Csv, "csv", u"csv", u"CSV Files|*.csv", &WriteCsv},
}};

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
    return kFormats.at(static_cast<size_t>(format));
}

const ExportFormatRow* ExportFormatNamed(std::string_view name) {
    const auto found = std::ranges::find(kFormats, name, &ExportFormatRow::name);
    return found == kFormats.end() ? nullptr : &*found;
}

bool SaveRecordsTable(const TextTable& table, const std::filesystem::path& fileName,
                      ExportFormat format) {
    return ExportFormatOf(format).write(table, fileName, std::nullopt);
}

} // namespace tarvio
