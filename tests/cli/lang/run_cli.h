#pragma once

#include "support/test_folders.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace tarvio::test {

struct CliResult {
    int status = -1;
    std::string out;
};

// Runs tarvio-cli with the words (each quoted for the shell) and the settings folder given,
// standard error joined to the output when asked.
// The program under test: $TARVIO_CLI, else the one in the built program folder.
inline std::string CliProgram() {
    const char* named = std::getenv("TARVIO_CLI");
    return named && *named ? named : (BuiltProgramFolder() / "tarvio-cli").string();
}

inline CliResult RunCli(const std::filesystem::path& config, const std::string& words,
                        bool withErrors = false) {
    const std::string command = "XDG_CONFIG_HOME='" + config.string() + "' LC_ALL=C '" +
                                CliProgram() + "' " + words +
                                (withErrors ? " 2>&1" : " 2>/dev/null");
    CliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), read);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace tarvio::test
