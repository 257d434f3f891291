/*
 * Runs the command line program as a child process and hands back its exit status and what it
 * wrote. RunCli builds the argument and environment lists, sends both output streams to files in a
 * scratch folder, waits for the child to end and only then reads them. ShellWords works apart from
 * this, splitting a written command into words.
 */
#include "support/cli_run.h"

#include "support/test_folders.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace tarvio::test {

namespace {

std::string CliProgram() {
    // A variable that is set but empty counts as unset.
    if (const char* program = std::getenv("TARVIO_CLI"); program && *program)
        return program;
    return (BuiltProgramFolder() / "tarvio-cli").string();
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const std::string_view name = text.substr(0, text.find('='));
        bool replaced = false;
        // The "=" is compared too, so a change "HOMEDIR=/x" does not replace the entry HOME.
        for (const std::string& change : changes)
            replaced = replaced || change.compare(0, name.size() + 1, std::string(name) + "=") == 0;
        if (!replaced)
            entries.emplace_back(text);
    }
    entries.insert(entries.end(), changes.begin(), changes.end());
    return entries;
}

// The pointers lead into texts, which must outlive them unchanged; the null at the end marks where
// the list stops for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

CliResult RunCli(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, long dataLimitKiB) {
    std::vector<std::string> argv;
    // The shell takes the program, pushed next, as $0 and the arguments as "$@", so blanks in them
    // survive. exec keeps the process id, so waitpid sees the program's own status.
    if (dataLimitKiB > 0)
        argv = {"/bin/sh", "-c",
                "ulimit -d " + std::to_string(dataLimitKiB) + R"( && exec "$0" "$@")"};
    argv.push_back(CliProgram());
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = EnvironmentWith(environment);
    ScratchFolder streams;
    const std::string out = (streams / "out").string();
    const std::string err = (streams / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files, unlike pipes, cannot fill up and block the child while the parent waits.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.front().c_str(), &actions, nullptr,
                                    Pointers(argv).data(), Pointers(envp).data());
    posix_spawn_file_actions_destroy(&actions);
    CliResult result;
    int status = 0;
    // A failed start or an end by signal leaves status at -1 and both texts empty.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return result;
    result.status = WEXITSTATUS(status);
    result.out = ReadBytes(out);
    result.err = ReadBytes(err);
    return result;
}

std::vector<std::string> ShellWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        // A quote starts a word even with nothing inside, so '' gives an empty word, and a'b c'd
        // gives the single word "ab cd".
        if (c == '\'') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

} // namespace tarvio::test
