#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvio::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built tarvio-cli ($TARVIO_CLI, else the one in the built program folder) with the
// arguments as given, no shell in between; environment entries "NAME=value" are added to or
// replace those of the test. A data limit (KiB, as "ulimit -d" takes it) is set by a shell that
// then becomes the program, so that a large allocation fails.
CliResult RunCli(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {}, long dataLimitKiB = 0);

// The words of a command line written as a shell would split it (blanks, single quotes), so
// that tables of cases read like the commands a user types.
std::vector<std::string> ShellWords(std::string_view line);

} // namespace tarvio::test
