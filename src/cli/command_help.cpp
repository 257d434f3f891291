/*
 * Prints the program's usage and the help of single commands out of the command table, so a newly
 * registered command shows up by itself. A usage string is read in two ways: Described takes it
 * apart with UsageWords and looks the words up in kMeanings, while ExampleOf walks the raw string,
 * because it needs the brackets to leave optional parts out. The help command at the end chooses
 * between the two printers by whether it is given a name.
 */
#include "cli/command_help.h"

#include "core/output/export_formats.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace tarvio::cli {

namespace {

// Main in main.cpp returns these numbers: 2 for a UsageError, 1 for the other failures it catches.
// The text and the handlers must be changed together.
constexpr std::string_view kExitStatus =
    "exit status: 0 done, 1 a file or document error, 2 wrong usage\n";

// What an option or an output file means, whichever command names it.
struct WordMeaning {
    std::string_view word;
    std::string_view meaning;
};

// A key is compared whole with a word of a usage whose marks are gone, so a new output file needs
// a row spelled as in the usage. The meaning of --format ends in a colon and a space because
// MeaningOf puts the format names after it.
constexpr WordMeaning kMeanings[] = {
    {"--format", "the format written: "},
    {"--output", "the file written (an export adds its format's extension, a record \".reco\"); "
                 "- for standard output"},
    {"--pdf", "the report printed into a PDF file as the Print command prints it; - for "
              "standard output"},
    {"--header", "the INI file whose [Header] section holds the recording's settings"},
    {"--presetting", "the valve's presetting"},
    {"--direct-kv", "a Kv in m3/h that takes the place of the valve's Kv"},
    {"--dp", "a differential pressure in Pa whose flow is printed; may be given again"},
    {"--flow", "a flow in l/h: the presetting that gives it at the last --dp"},
    {"--tolerance", "the tolerance in % about the design flow within which a branch is "
                    "balanced (the settings', else 10)"},
    {"--client", "the client named in the report's head"},
    {"--site", "the site named in the report's head"},
    {"--remark", "a remark in the report's head"},
    {"--record", "a record file whose instrument's serial number the report names"},
    {"--paper", "the paper size of the report's pages"},
    {"OUT.proj", "the project file written; - for standard output"},
    {"OUT.reco", "the record file written (\".reco\" added); - for standard output"},
};

std::string FormatWords() {
    std::string words;
    for (const ExportFormatRow& row : ExportFormats())
        words += (words.empty() ? "" : ", ") + std::string(row.name);
    return words;
}

std::string MeaningOf(std::string_view word) {
    const auto found = std::ranges::find(kMeanings, word, &WordMeaning::word);
    // An empty text marks an unknown word; Described tells output files from plain arguments such
    // as IMAGE.bin by it.
    if (found == std::end(kMeanings))
        return {};
    std::string meaning(found->meaning);
    if (word == "--format")
        meaning += FormatWords();
    return meaning;
}

// The words of a usage without the marks of optional and repeated parts.
std::vector<std::string> UsageWords(std::string_view usage) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < usage.size()) {
        size_t end = usage.find(' ', start);
        if (end == std::string_view::npos)
            end = usage.size();
        std::string word(usage.substr(start, end - start));
        // The brackets go first: [TEXT...] becomes TEXT... and only then ends in the dots that the
        // next step cuts off, leaving TEXT.
        std::erase_if(word, [](char c) { return c == '[' || c == ']'; });
        if (word.ends_with("..."))
            word.resize(word.size() - 3);
        if (!word.empty())
            words.push_back(word);
        start = end + 1;
    }
    return words;
}

// Each option with its value and each output file of the usage, once, with its meaning.
std::vector<std::pair<std::string, std::string>> Described(const std::string& usage) {
    const std::vector<std::string> words = UsageWords(usage);
    std::vector<std::pair<std::string, std::string>> described;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool option = word.starts_with("--");
        // A file name right after an option is that option's value and is shown with it: in
        // --output OUT.reco the second word gets no row of its own.
        if (!option && !MeaningOf(word).empty() && (i == 0 || !words[i - 1].starts_with("--"))) {
            described.emplace_back(word, MeaningOf(word));
            continue;
        }
        if (!option)
            continue;
        // The next word counts as the value unless it is an option too. In a usage, an option
        // without a value must therefore not stand before a plain argument, or that argument is
        // shown as its value.
        const bool valued = i + 1 < words.size() && !words[i + 1].starts_with("--");
        const std::string shown = valued ? word + " " + words[i + 1] : word;
        // The text is compared with its value, so one option with two value names gets two rows.
        // An option missing from kMeanings is still listed, with an empty meaning.
        if (std::ranges::find(described, shown, &std::pair<std::string, std::string>::first) ==
            described.end())
            described.emplace_back(shown, MeaningOf(word));
    }
    return described;
}

// The usage with nothing optional and the first of each choice: a command line that runs.
std::string ExampleOf(const Command& command) {
    if (!command.example.empty())
        return std::string(command.example);
    std::string example = "tarvio-cli";
    std::string_view usage = command.usage;
    size_t start = 0;
    int optional = 0;
    while (start < usage.size()) {
        size_t end = usage.find(' ', start);
        if (end == std::string_view::npos)
            end = usage.size();
        std::string_view word = usage.substr(start, end - start);
        start = end + 1;
        const int opens = static_cast<int>(std::ranges::count(word, '['));
        const int closes = static_cast<int>(std::ranges::count(word, ']'));
        // The count of open brackets carries over from word to word: in [--output OUT.txt] the
        // first word raises it to 1, the second lowers it to 0, and both are left out. The test
        // needs the count from before this word, since OUT.txt] opens nothing itself.
        const bool skipped = optional > 0 || opens > 0;
        optional += opens - closes;
        if (skipped)
            continue;
        if (word.ends_with("..."))
            word.remove_suffix(3);
        // Without a choice, find gives npos and substr takes the whole word; xls|html|csv gives
        // xls. The usage of report, with both its options in brackets, comes down to tarvio-cli
        // report FILE.proj.
        example += " " + std::string(word.substr(0, word.find('|')));
    }
    return example;
}

void PutColumns(std::ostream& out, const std::string& left, const std::string& right) {
    constexpr size_t kLeft = 26;
    out << "  " << left;
    if (right.empty()) {
        out << "\n";
        return;
    }
    // A left text of up to 24 characters keeps at least two spaces before the right column; a
    // longer one sends the meaning to the next line, indented by 28 to the same column. --data DIR
    // has 10 characters and gets 16 spaces.
    if (left.size() + 2 > kLeft)
        out << "\n" << std::string(kLeft + 2, ' ');
    else
        out << std::string(kLeft - left.size(), ' ');
    out << right << "\n";
}

} // namespace

void PrintUsage(std::ostream& out) {
    out << "usage: tarvio-cli [OPTIONS] COMMAND [ARGS]\n"
           "       tarvio-cli help COMMAND, tarvio-cli COMMAND --help: one command's help\n\n"
           "options:\n";
    PutColumns(out, "--data DIR", "the program folder (new.proj, Valves/, language/)");
    PutColumns(out, "--pressure-unit N", "pressure unit code 0..10");
    PutColumns(out, "--flow-unit N", "flow unit code 0..8");
    PutColumns(out, "--language N", "language index");
    PutColumns(out, "--decimal-separator C", ". or , (the user's decimal separator)");
    PutColumns(out, "-h, --help", "this usage, or with a command that command's help");
    PutColumns(out, "--version", "the version");
    out << "\ncommands:\n";
    for (const Command& command : Commands())
        out << "  " << command.usage << "\n";
    out << "\nA file written as - goes to standard output.\n" << kExitStatus;
}

void PrintCommandHelp(std::ostream& out, const Command& command) {
    out << "usage: tarvio-cli [OPTIONS] " << command.usage << "\n";
    if (!command.summary.empty())
        out << "\n" << command.summary << "\n";
    const auto described = Described(command.usage);
    if (!described.empty()) {
        out << "\n";
        for (const auto& [word, meaning] : described)
            PutColumns(out, word, meaning);
    }
    out << "\nexample:\n  " << ExampleOf(command) << "\n\n"
        << "The global options (tarvio-cli --help) stand anywhere on the line.\n"
        << kExitStatus;
}

const Command* FindCommand(std::string_view name) {
    const auto& commands = Commands();
    const auto found = std::ranges::find(commands, name, &Command::name);
    // The pointer goes into the table itself, so it holds only while the table does not change.
    return found == commands.end() ? nullptr : &*found;
}

namespace {

int RunHelp(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(0, 1);
    if (invocation.Arguments().empty()) {
        PrintUsage(invocation.out);
        return 0;
    }
    const std::string& name = invocation.Arguments()[0];
    const Command* command = FindCommand(name);
    if (command == nullptr)
        throw UsageError{"unknown command " + name};
    PrintCommandHelp(invocation.out, *command);
    return 0;
}

// The order in which static objects of different source files are set up is not fixed, so the 1
// here, not the moment of registration, puts help before translate with its 20.
const CommandRegistration help{{"help", "help [COMMAND]", &RunHelp, 1,
                                "The usage of the program, or of one command.",
                                "tarvio-cli help export"}};

} // namespace

} // namespace tarvio::cli
