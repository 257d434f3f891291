/*
 * Keeps the table of commands and gives their run functions the shared means to take options,
 * check arguments and report failures. Static CommandRegistration objects fill the table, which
 * Commands() then hands out. A run function first takes the options it knows and then calls
 * RejectUnknownOptions, which goes by what was taken.
 */
#include "cli/cli_command.h"

#include "core/common/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tarvio::cli {

namespace {
// A local static is made on first use, so registrations in other files can run in any order of
// initialisation.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
} // namespace

Invocation::Invocation(std::vector<std::string> arguments,
                       std::vector<std::pair<std::string, std::string>> options,
                       std::ostream& output, std::ostream& errors)
    : out(output), err(errors), arguments_(std::move(arguments)), options_(std::move(options)) {}

void Invocation::ExpectArguments(size_t min, size_t max) const {
    if (arguments_.size() < min)
        throw UsageError{"missing argument"};
    if (arguments_.size() > max)
        throw UsageError{"too many arguments"};
}

// The name is noted as known even when the option was not given; RejectUnknownOptions relies on
// that.
std::vector<std::string> Invocation::TakeAll(std::string_view option) {
    known_.emplace_back(option);
    std::vector<std::string> values;
    for (const auto& [name, value] : options_)
        if (name == option)
            values.push_back(value);
    return values;
}

// The last one given wins: "--paper a4 --paper letter" yields "letter".
std::string Invocation::Take(std::string_view option, std::string_view fallback) {
    const auto values = TakeAll(option);
    return values.empty() ? std::string(fallback) : values.back();
}

void Invocation::RejectUnknownOptions() const {
    for (const auto& [name, value] : options_)
        if (std::find(known_.begin(), known_.end(), name) == known_.end())
            throw UsageError{"unknown option " + name};
}

void ThrowUnlessWhole(DocumentRead read, const std::string& file) {
    switch (read) {
    case DocumentRead::Whole:
        return;
    case DocumentRead::NotRead:
        throw FileFailure{"cannot read " + file};
    case DocumentRead::Incomplete:
        throw FileFailure{"the file ends before its end: " + file};
    }
}

std::filesystem::path ArgumentPath(const std::string& argument) {
#ifdef _WIN32
    return ToPath(FromUtf8(argument));
#else
    return std::filesystem::path(argument);
#endif
}

std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return ToUtf8(FromPath(path));
#else
    return path.native();
#endif
}

void WriteOrFail(const std::filesystem::path& file, const std::function<bool()>& write) {
    // Cleared so that an error left by an earlier call is not given as the reason; it is saved
    // below before building the message can change it.
    errno = 0;
    if (write())
        return;
    const int reason = errno;
    std::string message = "cannot write " + PathText(file);
    if (reason != 0)
        message += std::string(": ") + std::strerror(reason);
    throw FileFailure{message};
}

double NumberArgument(const std::string& argument) {
    const char* begin = argument.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    // The whole text must be used up: "5%" stops after the 5 and is refused. Empty text would pass
    // that test, hence its own check.
    if (argument.empty() || end != begin + argument.size())
        throw UsageError{"'" + argument + "' is not a number"};
    return number;
}

CommandRegistration::CommandRegistration(Command command) {
    auto& commands = Registry();
    // Keeps the table sorted by order; commands with equal order stay in the sequence they
    // registered.
    commands.insert(
        std::upper_bound(commands.begin(), commands.end(), command,
                         [](const Command& a, const Command& b) { return a.order < b.order; }),
        command);
}

const std::vector<Command>& Commands() {
    return Registry();
}

} // namespace tarvio::cli
