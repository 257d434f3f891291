/*
 * Builds a worksheet as a string of binary records and hands it to the export file writer. Each
 * record is a head with its type and the length of its body, followed by the body, so every length
 * passed to PutRecordHead must match the bytes put after it. XlsBytes frames the cell records with
 * a begin and an end record.
 */
#include "core/output/xls_writer.h"

#include "core/common/user_locale.h"
#include "core/output/ansi_code_page.h"
#include "core/output/export_file.h"
#include "core/output/xls_number.h"

#include <bit>
#include <cstdint>

namespace tarvio {

namespace {

constexpr uint16_t kBeginOfFile = 0x0809;
constexpr uint16_t kNumberCell = 0x0203;
constexpr uint16_t kTextCell = 0x0204;
constexpr uint16_t kEndOfFile = 0x000A;
constexpr uint16_t kWorksheet = 0x0010;
// Addresses are 16-bit and start at 0, so 65536 rows end at row 65535.
constexpr int kMaxAddresses = 0x10000;

void PutWord(std::string& bytes, uint16_t word) {
    bytes.push_back(static_cast<char>(word & 0xFF));
    bytes.push_back(static_cast<char>(word >> 8));
}

// Shifting fixes the order at low byte first on any machine: 1.0 gives six zero bytes, then F0 and
// 3F.
void PutDouble(std::string& bytes, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void PutRecordHead(std::string& bytes, uint16_t record, size_t length) {
    PutWord(bytes, record);
    PutWord(bytes, static_cast<uint16_t>(length));
}

// Row, column and format index 0, the start of every cell record.
void PutCellAddress(std::string& bytes, int column, int row) {
    PutWord(bytes, static_cast<uint16_t>(row));
    PutWord(bytes, static_cast<uint16_t>(column));
    PutWord(bytes, 0);
}

void PutCell(std::string& bytes, int column, int row, const Text& text, char16_t separator) {
    if (const auto number = XlsNumber(text, separator)) {
        // 6 bytes of address and 8 of the double.
        PutRecordHead(bytes, kNumberCell, 14);
        PutCellAddress(bytes, column, row);
        PutDouble(bytes, *number);
        return;
    }
    // An empty text is no number either, so it still gets a text record, of length 0.
    std::string ansi = ToAnsiCodePage(text);
    if (ansi.size() > kXlsMaxTextBytes)
        ansi.resize(kXlsMaxTextBytes);
    // The 8 bytes are the address and the length word; the longest text gives 65527 + 8 = 65535,
    // the most the length field holds.
    PutRecordHead(bytes, kTextCell, ansi.size() + 8);
    PutCellAddress(bytes, column, row);
    PutWord(bytes, static_cast<uint16_t>(ansi.size()));
    bytes += ansi;
}

} // namespace

std::optional<std::string> XlsBytes(const TextTable& table) {
    if (table.RowCount() > kMaxAddresses || table.ColumnCount() > kMaxAddresses)
        return std::nullopt;
    const char16_t separator = CurrentLocale().decimalSeparator;
    std::string bytes;
    PutRecordHead(bytes, kBeginOfFile, 8);
    PutWord(bytes, 0);
    PutWord(bytes, kWorksheet);
    PutWord(bytes, 0);
    PutWord(bytes, 0);
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column)
            PutCell(bytes, column, row, table.Cell(column, row), separator);
    PutRecordHead(bytes, kEndOfFile, 0);
    return bytes;
}

bool SaveGridAsXls(const TextTable& table, const std::filesystem::path& fileName) {
    const auto bytes = XlsBytes(table);
    return bytes && WriteExportFile(fileName, ExportFormat::Xls, *bytes);
}

} // namespace tarvio
