#include "cli/output_options.h"

#include "core/common/error.h"
#include "core/documents/replacing_file.h"

#ifdef TARVIO_PDF
#include "core/settings/settings.h"
#include "print/pdf_report.h"
#include "print/settings_margins.h"
#endif

namespace tarvio::cli {

std::optional<std::string> FileOption(Invocation& invocation, std::string_view option) {
    const std::vector<std::string> values = invocation.TakeAll(option);
    if (values.empty())
        return std::nullopt;
    if (values.back().empty())
        throw UsageError{std::string(option) + " takes a file"};
    return values.back();
}

ExportFormat FormatOption(const std::string& format) {
    if (format == "xls")
        return ExportFormat::Xls;
    if (format == "html")
        return ExportFormat::Html;
    if (format == "csv")
        return ExportFormat::Csv;
    throw UsageError{"--format takes xls, html or csv"};
}

bool PdfAvailable() {
#ifdef TARVIO_PDF
    return true;
#else
    return false;
#endif
}

int RefusePdf(Invocation& invocation) {
    invocation.err << "PDF output is not available in this build\n";
    return kNoPdfStatus;
}

void PrintToPdf(const std::vector<Text>& lines, const std::filesystem::path& file) {
#ifdef TARVIO_PDF
    const std::optional<std::string> pdf =
        print::ReportPdf(lines, print::SettingsMargins(LoadSettings(SettingsFileToRead())));
    if (pdf) {
        WriteOrFail(file, [&] { return WriteFileReplacing(file, *pdf); });
        return;
    }
#else
    static_cast<void>(lines);
    static_cast<void>(file);
#endif
    throw Error(u"Print error");
}

void PutReport(Invocation& invocation, const std::vector<Text>& lines,
               const std::optional<std::string>& text, const std::optional<std::string>& pdf) {
    std::string bytes;
    for (const Text& line : lines)
        bytes += ToUtf8(line) + "\n";
    if (!text && !pdf)
        invocation.out << bytes;
    if (text) {
        const std::filesystem::path file = ArgumentPath(*text);
        WriteOrFail(file, [&] { return WriteFileReplacing(file, bytes); });
    }
    if (pdf)
        PrintToPdf(lines, ArgumentPath(*pdf));
}

} // namespace tarvio::cli
