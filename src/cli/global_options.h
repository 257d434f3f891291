#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace tarvio::cli {

// The options that may stand anywhere on the line and set up the run before its command.
struct GlobalOptions {
    std::optional<std::string> data;
    std::optional<int> pressureUnit;
    std::optional<int> flowUnit;
    std::optional<int> language;
    std::optional<char16_t> decimalSeparator;
};

// Reads the value of a global option; false when the option is not a global one. Raises a
// usage error for a malformed value.
bool ParseGlobalOption(const std::string& name, const std::string& value, GlobalOptions& options);

// Puts the program folder, the user's number settings, the units and the language in place: each
// from its option, else from the settings file (read, never written), else its default; then
// reads the language index. A language of the settings file that cannot be loaded gives way to
// English, and the errors stream is told which file it lacks.
void ApplyGlobalOptions(const GlobalOptions& options, std::ostream& errors);

// Loads the current language's translation table, as a window does before it shows its texts;
// a language that cannot be loaded is a FileFailure naming the file it lacks.
void LoadLanguage();

} // namespace tarvio::cli
