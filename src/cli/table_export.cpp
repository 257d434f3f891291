#include "cli/table_export.h"

#include "cli/output_options.h"
#include "core/output/export_formats.h"

#include <span>

namespace tarvio::cli {

namespace {

// The words --format takes, as the table of export formats has them, `between` them and
// `beforeLast` before the last.
std::string FormatNames(std::string_view between, std::string_view beforeLast) {
    const std::span<const ExportFormatRow> formats = ExportFormats();
    std::string names;
    for (size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            names += i + 1 < formats.size() ? between : beforeLast;
        names += formats[i].name;
    }
    return names;
}

ExportFormat FormatOption(const std::string& format) {
    if (const ExportFormatRow* row = ExportFormatNamed(format))
        return row->format;
    throw UsageError{"--format takes " + FormatNames(", ", " or ")};
}

} // namespace

int RunTableExport(Invocation& invocation, std::string_view command, TableWriter write,
                   const std::function<ExportedTable(const std::string& file)>& read) {
    const std::string format = invocation.Take("--format");
    const std::optional<std::string> output = FileOption(invocation, "--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (!output)
        throw UsageError{std::string(command) + " needs --output OUT"};
    const ExportFormat exportFormat = FormatOption(format);
    const ExportedTable exported = read(invocation.Arguments()[0]);
    const std::filesystem::path fileName = ArgumentPath(*output);
    WriteOrFail(ExportFileName(fileName, exportFormat),
                [&] { return write(exported.table, fileName, exportFormat); });
    if (exported.valveFailure)
        throw *exported.valveFailure;
    return 0;
}

std::string ExportFormatWords() {
    return FormatNames("|", "|");
}

std::string ExportUsage(std::string_view command, std::string_view file) {
    return std::string(command) + " " + std::string(file) + " --format " + ExportFormatWords() +
           " --output OUT";
}

} // namespace tarvio::cli
