#pragma once

#include <string>
#include <vector>

namespace tarvio::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built tarvio-cli with the arguments as given (no shell in between).
CliResult RunCli(const std::vector<std::string>& arguments);

} // namespace tarvio::test
