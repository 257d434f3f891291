// quick-export: a quick record file read as the quick records window's Open reads it, its table
// exported as the window's Export menu does.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/output_options.h"
#include "core/quickrecords/quick_record_file.h"
#include "core/quickrecords/quick_records_output.h"
#include "core/records/records_output.h"

#include <optional>
#include <string>

namespace tarvio::cli {

namespace {

// The table to the writer, which adds the format's extension to OUT. A file that cannot be read
// is an error here: the window would export the rows it held before.
int RunQuickExport(Invocation& invocation) {
    const std::string format = invocation.Take("--format");
    const std::optional<std::string> output = FileOption(invocation, "--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (!output)
        throw UsageError{"quick-export needs --output OUT"};
    const ExportFormat exportFormat = FormatOption(format);
    // The table's headings look up their words.
    LoadLanguage();
    QuickRecords records;
    const std::string& source = invocation.Arguments()[0];
    ThrowUnlessWhole(ReadQuickRecordFile(ArgumentPath(source), records), source);
    const std::filesystem::path fileName = ArgumentPath(*output);
    WriteOrFail(ExportFileName(fileName, exportFormat), [&] {
        return SaveRecordsTable(QuickRecordsTable(records), fileName, exportFormat);
    });
    return 0;
}

const CommandRegistration quickExport{{"quick-export",
                                       "quick-export FILE.qrec --format xls|html|csv --output OUT",
                                       &RunQuickExport, 70}};

} // namespace

} // namespace tarvio::cli
