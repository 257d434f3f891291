#pragma once

#include "cli/cli_command.h"
#include "core/common/text.h"
#include "core/output/export_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvio::cli {

// The file an option names, or nothing when the option is not given; an empty name is wrong
// usage.
std::optional<std::string> FileOption(Invocation& invocation, std::string_view option);

// The export format a --format word names; any other word is wrong usage.
ExportFormat FormatOption(const std::string& format);

// A build without Qt (the Windows build) prints no PDF file: then a --pdf is refused before
// anything is read or written, with this text on standard error and status 2.
inline constexpr int kNoPdfStatus = 2;
bool PdfAvailable();
int RefusePdf(Invocation& invocation);

// The report's lines printed into a PDF file as the Print command prints them, with the margins
// of the settings file; raises the system's "Print error" when printing fails, a FileFailure
// with the system's reason when the file cannot be written.
void PrintToPdf(const std::vector<Text>& lines, const std::filesystem::path& file);

// A report command's output: the lines as they stand, a line feed after each, to the text file
// of --output, else to standard output when no PDF is asked for; and printed into the PDF file
// of --pdf. A text file that cannot be written whole is a FileFailure.
void PutReport(Invocation& invocation, const std::vector<Text>& lines,
               const std::optional<std::string>& text, const std::optional<std::string>& pdf);

} // namespace tarvio::cli
