/*
 * Turns a file's table into the bytes of a chosen format and writes them out, and builds usage
 * texts from the same table of formats that --format is checked against. RunTableExport settles
 * options, argument count and format before `read` runs. The bytes are made whole first, so a
 * failed conversion never reaches PutBytes. A valve error is thrown last, once the table is out.
 */
#include "cli/table_export.h"

#include "cli/output_file.h"
#include "cli/output_options.h"
#include "core/output/export_formats.h"

#include <cctype>
#include <span>

namespace tarvio::cli {

namespace {

// The words --format takes, as the table of export formats has them, `between` them and
// `beforeLast` before the last.
std::string FormatNames(std::string_view between, std::string_view beforeLast) {
    const std::span<const ExportFormatRow> formats = ExportFormats();
    std::string names;
    for (size_t i = 0; i < formats.size(); ++i) {
        // Names a, b and c with ", " and " or " give "a, b or c": i + 1 equals the size only at
        // the last name.
        if (i > 0)
            names += i + 1 < formats.size() ? between : beforeLast;
        names += formats[i].name;
    }
    return names;
}

const ExportFormatRow& FormatOption(const std::string& format) {
    if (const ExportFormatRow* row = ExportFormatNamed(format))
        return *row;
    throw UsageError{"--format takes " + FormatNames(", ", " or ")};
}

int RefuseFormat(Invocation& invocation, const ExportFormatRow& row) {
    std::string name(row.name);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF; xlsx becomes XLSX.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return RefuseOutput(invocation, name);
}

} // namespace

int RunTableExport(Invocation& invocation, std::string_view command, TableBytes bytes,
                   const std::function<ExportedTable(const std::string& file)>& read) {
    const std::string format = invocation.Take("--format");
    const std::optional<std::string> output = FileOption(invocation, "--output");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (!output)
        throw UsageError{std::string(command) + " needs --output OUT"};
    const ExportFormatRow& row = FormatOption(format);
    if (!row.available())
        return RefuseFormat(invocation, row);
    const ExportedTable exported = read(invocation.Arguments()[0]);
    const std::filesystem::path file = ExportFileName(ArgumentPath(*output), row.format);
    const std::optional<std::string> made = bytes(exported.table, row.format);
    if (!made)
        throw FileFailure{"cannot write " +
                          (IsStandardOutput(*output) ? "standard output" : PathText(file))};
    // The word goes along with the file name because the word decides whether standard output is
    // meant.
    PutBytes(invocation, *output, file, *made);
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
