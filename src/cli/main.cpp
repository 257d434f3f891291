// tarvio-cli [OPTIONS] COMMAND [ARGS]: batch work on the core of Tarvio User Software.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "common/error.h"
#include "documents/version.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace {

using namespace tarvio;
using namespace tarvio::cli;

void PrintUsage(std::ostream& out) {
    out << "usage: tarvio-cli [OPTIONS] COMMAND [ARGS]\n\n"
           "options:\n"
           "  --data DIR               the program folder (new.proj, Valves/, language/)\n"
           "  --pressure-unit N        pressure unit code 0..10\n"
           "  --flow-unit N            flow unit code 0..8\n"
           "  --language N             language index\n"
           "  --decimal-separator C    . or , (the user's decimal separator)\n"
           "  --help, --version\n\n"
           "commands:\n";
    for (const Command& command : Commands())
        out << "  " << command.usage << "\n";
}

int Run(int argc, char** argv) {
    GlobalOptions globals;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (optionsEnded || word.rfind("--", 0) != 0) {
            words.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help") {
            help = true;
        } else if (word == "--version") {
            version = true;
        } else {
            if (i + 1 >= argc)
                throw UsageError{word + " needs a value"};
            const std::string value = argv[++i];
            if (!ParseGlobalOption(word, value, globals))
                options.emplace_back(word, value);
        }
    }
    if (help) {
        PrintUsage(std::cout);
        return 0;
    }
    if (version) {
        std::cout << ToUtf8(VersionText()) << "\n";
        return 0;
    }
    if (words.empty())
        throw UsageError{"no command"};
    const auto& commands = Commands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const Command& c) { return c.name == words.front(); });
    if (command == commands.end())
        throw UsageError{"unknown command " + words.front()};
    words.erase(words.begin());
    ApplyGlobalOptions(globals);
    Invocation invocation(std::move(words), std::move(options), std::cout, std::cerr);
    return command->run(invocation);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const UsageError& usage) {
        std::cerr << "tarvio-cli: " << usage.reason << "\n";
        PrintUsage(std::cerr);
        return 2;
    } catch (const FileFailure& failure) {
        std::cerr << "tarvio-cli: " << failure.message << "\n";
        return 1;
    } catch (const Error& error) {
        std::cerr << error.what() << "\n";
        return 1;
    } catch (const std::exception& unexpected) {
        // The last resort: one line and a failure status, never an abort.
        std::cerr << "tarvio-cli: " << unexpected.what() << "\n";
        return 1;
    }
}
