#pragma once

#include "core/output/export_file.h"
#include "core/output/text_table.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace tarvio {

// A format of the Export menus and of the command line's --format: every window and command
// that exports finds what it needs of a format here.
struct ExportFormatRow {
    ExportFormat format;
    std::string_view name;      // the word --format takes
    std::u16string_view suffix; // the extension without its point, as the save dialog adds it
    std::u16string_view filter; // the save dialog's filter
    // Writes the table to the name with the extension added as ExportFileName says; stacked
    // tables, when given, as two tables where the format can set them apart, else the whole
    // table. True only when every byte is on disk.
    bool (*write)(const TextTable& table, const std::filesystem::path& fileName,
                  const std::optional<StackedTables>& stacked);
};

// Every format, in the order of the menus.
std::span<const ExportFormatRow> ExportFormats();

const ExportFormatRow& ExportFormatOf(ExportFormat format);

// The format a --format word names; nothing for any other word.
const ExportFormatRow* ExportFormatNamed(std::string_view name);

// Writes the whole table as the Export menus of the records and quick records windows do, HTML
// as one table; the writer adds the format's extension. False when the file could not be
// written whole.
bool SaveRecordsTable(const TextTable& table, const std::filesystem::path& fileName,
                      ExportFormat format);

} // namespace tarvio
