/*
 * Takes the output options off a command line and sends a report's lines to a text file, a PDF or
 * standard output. RunReportCommand drives it: both options are taken before RejectUnknownOptions
 * runs, and usage and PDF support are settled before `read` is called. The text goes out before
 * the PDF, and a valve error is thrown only after both.
 */
#include "cli/output_options.h"

#include "cli/output_file.h"
#include "core/common/error.h"

#ifdef TARVIO_PDF
#include "core/settings/settings.h"
#include "print/pdf_metadata.h"
#include "print/pdf_report.h"
#include "print/settings_margins.h"
#endif

namespace tarvio::cli {

std::optional<std::string> FileOption(Invocation& invocation, std::string_view option) {
    const std::vector<std::string> values = invocation.TakeAll(option);
    if (values.empty())
        return std::nullopt;
    // With the option repeated the last value wins: `--output a.txt --output b.txt` gives b.txt,
    // and only that last value is checked for being empty.
    if (values.back().empty())
        throw UsageError{std::string(option) + " takes a file"};
    return values.back();
}

namespace {

constexpr int kUnavailableStatus = 2;

} // namespace

bool PdfAvailable() {
#ifdef TARVIO_PDF
    return true;
#else
    return false;
#endif
}

int RefuseOutput(Invocation& invocation, std::string_view kind) {
    invocation.err << kind << " output is not available in this build\n";
    return kUnavailableStatus;
}

int RefusePdf(Invocation& invocation) {
    return RefuseOutput(invocation, "PDF");
}

void PutLines(Invocation& invocation, const std::vector<Text>& lines,
              const std::optional<std::string>& file) {
    // Joined in full first, as PutBytes takes a file's bytes in one piece; an empty list still
    // reaches it, as zero bytes.
    std::string bytes;
    for (const Text& line : lines)
        bytes += ToUtf8(line) + "\n";
    if (file)
        PutBytes(invocation, *file, ArgumentPath(*file), bytes);
    else
        invocation.out << bytes;
}

namespace {

void PrintToPdf(Invocation& invocation, const ReportOfFile& report, const std::string& pdf) {
#ifdef TARVIO_PDF
    const std::optional<std::string> bytes =
        print::ReportPdf(report.lines, print::SettingsMargins(LoadSettings(SettingsFileToRead())),
                         print::DocumentPdfMetadata(report.title));
    if (bytes) {
        PutBytes(invocation, pdf, ArgumentPath(pdf), *bytes);
        return;
    }
#else
    static_cast<void>(invocation);
    static_cast<void>(report);
    static_cast<void>(pdf);
#endif
    // Reached when ReportPdf gives no bytes, and on each call in a build without TARVIO_PDF;
    // RunReportCommand turns --pdf away before that.
    throw Error(u"Print error");
}

void PutReport(Invocation& invocation, const ReportOfFile& report,
               const std::optional<std::string>& text, const std::optional<std::string>& pdf) {
    // Neither option prints the lines to standard output, --pdf alone leaves them out, and both
    // options write both.
    if (text || !pdf)
        PutLines(invocation, report.lines, text);
    if (pdf)
        PrintToPdf(invocation, report, *pdf);
}

} // namespace

int RunReportCommand(Invocation& invocation,
                     const std::function<ReportOfFile(const std::string& file)>& read) {
    const std::optional<std::string> text = FileOption(invocation, "--output");
    const std::optional<std::string> pdf = FileOption(invocation, "--pdf");
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    if (text && pdf && IsStandardOutput(*text) && IsStandardOutput(*pdf))
        throw UsageError{"--output - and --pdf - would both write to standard output"};
    if (pdf && !PdfAvailable())
        return RefusePdf(invocation);
    const ReportOfFile report = read(invocation.Arguments()[0]);
    PutReport(invocation, report, text, pdf);
    if (report.valveFailure)
        throw *report.valveFailure;
    return 0;
}

} // namespace tarvio::cli
