#include "cli/output_options.h"

#include <vector>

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

} // namespace tarvio::cli
