#pragma once

#include "cli/cli_command.h"
#include "output/export_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvio::cli {

// The file an option names, or nothing when the option is not given; an empty name is wrong
// usage.
std::optional<std::string> FileOption(Invocation& invocation, std::string_view option);

// The export format a --format word names; any other word is wrong usage.
ExportFormat FormatOption(const std::string& format);

} // namespace tarvio::cli
