/*
 * Turns a table into tab-separated UTF-16 text and either replaces a file with it or appends it to
 * one.
 */
#include "core/output/csv_writer.h"

#include "core/common/utf16_file.h"
#include "core/output/export_file.h"

#include <fstream>

namespace tarvio {

namespace {

// Opening for append creates a file that does not exist yet.
bool AppendToFile(const std::filesystem::path& fileName, std::string_view bytes) {
    std::ofstream file(fileName, std::ios::binary | std::ios::app);
    if (!file.is_open())
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, so that a failure to flush the buffered bytes counts as well.
    file.close();
    return !file.fail();
}

} // namespace

std::string CsvBytes(const TextTable& table) {
    Text text;
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column) {
            text += table.Cell(column, row);
            text += column + 1 < table.ColumnCount() ? u'\t' : u'\n';
        }
    // This extra line feed leaves an empty line between tables appended one after another.
    text += u'\n';
    return Utf16LeBytes(text);
}

bool SaveGridAsCsv(const TextTable& table, const std::filesystem::path& fileName, bool append) {
    if (append)
        return AppendToFile(ExportFileName(fileName, ExportFormat::Csv), CsvBytes(table));
    return WriteExportFile(fileName, ExportFormat::Csv, CsvBytes(table));
}

} // namespace tarvio
