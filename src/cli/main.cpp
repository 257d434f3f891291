// tarvio-cli [OPTIONS] COMMAND [ARGS]: batch work on the core of Tarvio User Software.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "core/common/error.h"
#include "core/documents/version.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string_view>
#endif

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

// One pass sorts the command line into global options, the command's own options and plain words,
// so options may stand before or after the command. The first word is the command and the rest are
// its arguments. Own options are not judged here, as only the command knows which ones it takes.
int Run(const std::vector<std::string>& arguments) {
    GlobalOptions globals;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Only a leading -- makes an option: a lone - or a negative number such as -5 is a plain
        // word. After a bare -- everything is a word, so an argument may begin with dashes.
        if (optionsEnded || word.rfind("--", 0) != 0) {
            words.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help") {
            help = true;
        } else if (word == "--version") {
            version = true;
        } else {
            // An option takes the next word as its value whatever it looks like: in --format
            // --output the second becomes the value of the first. One at the end of the line has
            // nothing to take.
            if (i + 1 >= arguments.size())
                throw UsageError{word + " needs a value"};
            const std::string& value = arguments[++i];
            if (!ParseGlobalOption(word, value, globals))
                options.emplace_back(word, value);
        }
    }
    // Help and version are answered before a command is required and before any settings are read,
    // so they work alone on the line.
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
    // An unknown command ends here, before ApplyGlobalOptions reads the settings file or changes
    // shared state.
    if (command == commands.end())
        throw UsageError{"unknown command " + words.front()};
    // The command's name goes, so that ExpectArguments counts the arguments alone. The iterator
    // points into the command table and is not touched by this.
    words.erase(words.begin());
    ApplyGlobalOptions(globals, std::cerr);
    Invocation invocation(std::move(words), std::move(options), std::cout, std::cerr);
    return command->run(invocation);
}

// The arguments after the program's name, as UTF-8 on Windows.
int Main(const std::vector<std::string>& arguments) {
    // UsageError and FileFailure have no base class, so the std::exception handler would not catch
    // them and each needs its own. That general handler stays last, so it cannot take an exception
    // meant for a more specific one.
    try {
        return Run(arguments);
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

} // namespace

#ifdef _WIN32
// The arguments arrive whole as UTF-16 whatever the code page; the output is written in binary
// mode, so lines end in LF as everywhere else.
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view word = argv[i];
        arguments.push_back(ToUtf8(std::u16string(word.begin(), word.end())));
    }
    return Main(arguments);
}
#else
int main(int argc, char** argv) {
    // The words are passed on byte for byte, without the program's name, as ArgumentPath expects
    // them here.
    return Main({argv + 1, argv + argc});
}
#endif
