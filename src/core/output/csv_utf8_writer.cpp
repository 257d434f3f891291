/*
 * Encodes a table as UTF-8 CSV in memory, field by field, with the separator chosen once for the
 * whole table.
 */
#include "core/output/csv_utf8_writer.h"

#include "core/common/text.h"
#include "core/common/user_locale.h"

namespace tarvio {

namespace {

// The separator is passed in because it decides the quoting: "10,5" is quoted when a comma parts
// the cells but stands bare when a semicolon does.
void PutField(std::string& bytes, const Text& cell, char16_t separator) {
    const bool quoted = cell.find_first_of(Text{separator, u'"', u'\r', u'\n'}) != Text::npos;
    if (!quoted) {
        bytes += ToUtf8(cell);
        return;
    }
    Text field = u"\"";
    // A quotation mark is written twice, so a"b becomes "a""b".
    for (const char16_t unit : cell) {
        if (unit == u'"')
            field += u'"';
        field += unit;
    }
    field += u'"';
    bytes += ToUtf8(field);
}

} // namespace

std::string CsvUtf8Bytes(const TextTable& table) {
    // A decimal comma would split every number that holds one.
    const char16_t separator = CurrentLocale().decimalSeparator == u',' ? u';' : u',';
    std::string bytes = "\xEF\xBB\xBF";
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            if (column > 0)
                bytes += static_cast<char>(separator);
            PutField(bytes, table.Cell(column, row), separator);
        }
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace tarvio
