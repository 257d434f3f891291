// quick-export: a quick record file read as the quick records window's Open reads it, its table
// exported as the window's Export menu does.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/table_export.h"
#include "core/output/export_formats.h"
#include "core/quickrecords/quick_record_file.h"
#include "core/quickrecords/quick_records_output.h"

#include <optional>
#include <string>

namespace tarvio::cli {

namespace {

// The table to the writer. A file that cannot be read is an error here: the window would export
// the rows it held before.
int RunQuickExport(Invocation& invocation) {
    return RunTableExport(
        invocation, "quick-export", &RecordsTableBytes, [](const std::string& file) {
            // The table's headings look up their words.
            LoadLanguage();
            QuickRecords records;
            ThrowUnlessWhole(ReadQuickRecordFile(ArgumentPath(file), records), file);
            return ExportedTable{QuickRecordsTable(records), std::nullopt};
        });
}

const CommandRegistration quickExport{
    {"quick-export", ExportUsage("quick-export", "FILE.qrec"), &RunQuickExport, 70,
     "The quick records window's table, exported as its Export menu does.",
     "tarvio-cli quick-export risers.qrec --format xlsx --output risers"}};

} // namespace

} // namespace tarvio::cli
