#pragma once

#include "core/documents/document_read.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvio::cli {

// Wrong usage: the usage goes to standard error and the program ends with status 2.
struct UsageError {
    std::string reason;
};

// A file that cannot be read or written: its message on standard error, status 1.
struct FileFailure {
    std::string message;
};

// A file read as a window's Open reads it, that could not be read or ends before its end: a
// FileFailure that names it.
void ThrowUnlessWhole(DocumentRead read, const std::string& file);

// One run of a command: its arguments and its own options (every option that is not one of the
// global ones), in the order given.
class Invocation {
public:
    Invocation(std::vector<std::string> arguments,
               std::vector<std::pair<std::string, std::string>> options, std::ostream& output,
               std::ostream& errors);

    const std::vector<std::string>& Arguments() const { return arguments_; }
    // Raises a usage error unless there are between min and max arguments.
    void ExpectArguments(size_t min, size_t max) const;
    // Every value of an option, in the order given; the option is then known.
    std::vector<std::string> TakeAll(std::string_view option);
    // The last value of an option, or the fallback.
    std::string Take(std::string_view option, std::string_view fallback = {});
    // Raises a usage error for any option that no Take has asked for.
    void RejectUnknownOptions() const;

    std::ostream& out;
    std::ostream& err;

private:
    std::vector<std::string> arguments_;
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> known_;
};

// The path a word of the command line names: byte for byte as given (whatever its encoding), or
// from the UTF-8 the Windows arguments were turned into.
std::filesystem::path ArgumentPath(const std::string& argument);
// A path as a message names it: as the command line gave it, its UTF-8 on Windows.
std::string PathText(const std::filesystem::path& path);

// Runs a write that tells a failure by false and errno; a failure is a FileFailure naming the
// file written and the system's reason.
void WriteOrFail(const std::filesystem::path& file, const std::function<bool()>& write);

// A number of the command line read as a C double (strtod with a point); anything else is a
// usage error.
double NumberArgument(const std::string& argument);

using CommandRun = int (*)(Invocation&);

struct Command {
    std::string_view name;
    std::string_view usage;
    CommandRun run;
    int order;
};

// A command file registers its commands with a static CommandRegistration; the usage lists
// them by their order.
class CommandRegistration {
public:
    explicit CommandRegistration(Command command);
};

const std::vector<Command>& Commands();

} // namespace tarvio::cli
