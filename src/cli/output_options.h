#pragma once

#include "cli/cli_command.h"
#include "core/common/error.h"
#include "core/common/text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvio::cli {

// The file an option names, or nothing when the option is not given; an empty name is wrong
// usage.
std::optional<std::string> FileOption(Invocation& invocation, std::string_view option);

// What a command asked for output of a KIND this build does not make does: "KIND output is not
// available in this build" on standard error, and its status.
int RefuseOutput(Invocation& invocation, std::string_view kind);

// Whether this build prints PDF files (the Windows build has no Qt).
bool PdfAvailable();
// RefuseOutput for a PDF file.
int RefusePdf(Invocation& invocation);

// The lines, a line feed after each, to the file an option named, else to standard output; a
// file that cannot be written whole is a FileFailure with the system's reason.
void PutLines(Invocation& invocation, const std::vector<Text>& lines,
              const std::optional<std::string>& file);

// What a report command makes of its file: the lines of the report as the preview shows them,
// and the error of a valve document that held one, raised once the report is out.
struct ReportOfFile {
    std::vector<Text> lines;
    std::optional<Error> valveFailure;
    // The title its PDF file names (DocumentTitle).
    Text title = {};
};

// The report commands, COMMAND FILE [--output OUT.txt] [--pdf OUT.pdf]: wrong usage is told
// before anything is read, and so is a --pdf in a build without Qt (the Windows build), which
// prints no PDF file ("PDF output is not available in this build", status 2). Then `read` makes
// FILE's report, whose lines, a line feed after each, go to OUT.txt, else to standard output
// when no PDF is asked for, and are printed into OUT.pdf as the Print command prints them, with
// the margins of the settings file; "-" for either is standard output (not for both). A file that
// cannot be written whole is a FileFailure with the system's reason, a failed print the system's
// "Print error"; last the valve document's error is raised.
int RunReportCommand(Invocation& invocation,
                     const std::function<ReportOfFile(const std::string& file)>& read);

} // namespace tarvio::cli
