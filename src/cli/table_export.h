#pragma once

#include "cli/cli_command.h"
#include "core/common/error.h"
#include "core/output/export_file.h"
#include "core/output/text_table.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvio::cli {

// What an export command makes of its file: the table a window's Export menu writes, and the
// error of a valve document that held one, raised once the file is written.
struct ExportedTable {
    TextTable table;
    std::optional<Error> valveFailure;
};

// How the window's Export menu writes the table in a format (SaveProjectExport,
// SaveRecordsTable); the writer adds the format's extension.
using TableWriter = bool (*)(const TextTable& table, const std::filesystem::path& fileName,
                             ExportFormat format);

// The export commands, COMMAND FILE --format F --output OUT: wrong usage is told before anything
// is read; then `read` makes FILE's table, `write` puts it in the format under OUT with the
// format's extension (a FileFailure naming that file when it cannot be written whole), and last
// the valve document's error is raised.
int RunTableExport(Invocation& invocation, std::string_view command, TableWriter write,
                   const std::function<ExportedTable(const std::string& file)>& read);

// The words --format takes, as the table of export formats has them, parted by "|".
std::string ExportFormatWords();

// "COMMAND FILE --format xls|html|csv --output OUT", the formats those of the table of export
// formats.
std::string ExportUsage(std::string_view command, std::string_view file);

} // namespace tarvio::cli
