#pragma once

#include "core/output/export_file.h"
#include "core/output/text_table.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvio {

// A format of the Export menus and of the command line's --format: every window and command
// that exports finds what it needs of a format here.
struct ExportFormatRow {
    ExportFormat format;
    std::string_view name;       // the word --format takes
    std::u16string_view suffix;  // the extension without its point, as the save dialog adds it
    std::u16string_view filter;  // the save dialog's filter
    std::u16string_view caption; // the Export menu item's caption, looked up when shown
    // The file's bytes; stacked tables, when given, as two tables where the format can set them
    // apart, else the whole table. Nothing when the format cannot hold the table.
    std::optional<std::string> (*bytes)(const TextTable& table,
                                        const std::optional<StackedTables>& stacked);
    // Whether this build writes the format (XLSX needs its library).
    bool (*available)();
};

// Every format: first those the Export menus have always had, in their order, then those added
// after them.
std::span<const ExportFormatRow> ExportFormats();

const ExportFormatRow& ExportFormatOf(ExportFormat format);

// The format a --format word names; nothing for any other word.
const ExportFormatRow* ExportFormatNamed(std::string_view name);

// Writes the format's bytes of the table to the name with the extension added as ExportFileName
// says, beside the old file and then over it; true only when every byte is on disk.
bool WriteExport(const TextTable& table, const std::filesystem::path& fileName, ExportFormat format,
                 const std::optional<StackedTables>& stacked);

// The whole table as the Export menus of the records and quick records windows write it, HTML
// as one table.
std::optional<std::string> RecordsTableBytes(const TextTable& table, ExportFormat format);

// Writes those bytes; the writer adds the format's extension. False when the file could not be
// written whole.
bool SaveRecordsTable(const TextTable& table, const std::filesystem::path& fileName,
                      ExportFormat format);

} // namespace tarvio
