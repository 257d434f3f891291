/*
 * Starts tarvio-cli with posix_spawn, sends its two output streams to files in a scratch folder
 * and reads them back once it has ended. Using files and not pipes means the child cannot block on
 * a full pipe while the parent waits.
 */
#include "run_cli.h"

#include "support/test_folders.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace tarvio::test {

namespace {

// The program the test environment names, else the one built beside the data.
std::string CliProgram() {
    if (const char* program = std::getenv("TARVIO_CLI"))
        return program;
    return (BuiltProgramFolder() / "tarvio-cli").string();
}

} // namespace

CliResult RunCli(const std::vector<std::string>& arguments) {
    const std::string program = CliProgram();
    CliResult result;
    ScratchFolder folder;
    const std::string out = (folder / "out").string();
    const std::string err = (folder / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The pointers refer to the strings of program and arguments, which outlive the spawn call.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawn finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A failed start, a failed wait or an end by signal leaves the status at -1 with empty texts.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return result;
    result.status = WEXITSTATUS(status);
    result.out = ReadBytes(out);
    result.err = ReadBytes(err);
    return result;
}

} // namespace tarvio::test
