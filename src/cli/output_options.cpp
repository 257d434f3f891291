#include "cli/output_options.h"

#include "common/error.h"
#include "documents/replacing_file.h"
#include "output/export_formats.h"

#include <span>

#ifdef TARVIO_PDF
#include "print/pdf_report.h"
#include "print/settings_margins.h"
#include "settings/settings.h"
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
