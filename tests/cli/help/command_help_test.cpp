// Every command of the usage has a help of its own, made from its row of the command table: the
// same for "help COMMAND", "COMMAND --help" and "COMMAND -h", with its usage, each option of its
// usage explained, an example that runs the command and the exit status.
#include "support/cli_run.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tarvio {
namespace {

// The usage lines of the commands, as the program's usage lists them.
std::vector<std::string> CommandUsages() {
    const test::CliResult usage = test::RunCli({"--help"});
    EXPECT_EQ(usage.status, 0);
    std::vector<std::string> usages;
    std::istringstream lines(usage.out.substr(usage.out.find("\ncommands:\n") + 11));
    for (std::string line; std::getline(lines, line) && !line.empty();)
        usages.push_back(line.substr(2));
    return usages;
}

TEST(CommandHelp, EveryCommandExplainsItsOptionsWithAnExampleAndTheExitStatus) {
    const std::vector<std::string> usages = CommandUsages();
    ASSERT_GE(usages.size(), 17u);
    const std::regex option(R"((--[a-z-]+))");
    for (const std::string& usage : usages) {
        const std::string name = usage.substr(0, usage.find(' '));
        const test::CliResult help = test::RunCli({"help", name});
        ASSERT_EQ(help.status, 0) << name << help.err;
        EXPECT_EQ(test::RunCli({name, "--help"}).out, help.out) << name;
        EXPECT_EQ(test::RunCli({"-h", name}).out, help.out) << name;
        EXPECT_TRUE(help.out.starts_with("usage: tarvio-cli [OPTIONS] " + usage + "\n"))
            << help.out;
        EXPECT_NE(help.out.find("\nexample:\n  tarvio-cli "), std::string::npos) << help.out;
        const size_t example = help.out.find("\nexample:\n  tarvio-cli ");
        EXPECT_NE(help.out.find(" " + name, example), std::string::npos) << help.out;
        EXPECT_TRUE(
            help.out.ends_with("exit status: 0 done, 1 a file or document error, 2 wrong usage\n"))
            << help.out;
        // Each option of the usage on a line of its own, with what it means beside it.
        for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it) {
            const std::regex explained("\n  " + (*it)[1].str() + " [^\n]*\n? +[a-z][^\n]+\n");
            EXPECT_TRUE(std::regex_search(help.out, explained)) << name << " " << (*it)[1] << "\n"
                                                                << help.out;
        }
    }
}

// The program's own usage names the per-command help and the exit status.
TEST(CommandHelp, TheUsageNamesTheCommandsHelpAndTheExitStatus) {
    for (const char* word : {"-h", "--help", "help"}) {
        const test::CliResult usage = test::RunCli({word});
        EXPECT_EQ(usage.status, 0) << word;
        EXPECT_TRUE(usage.out.starts_with("usage: tarvio-cli [OPTIONS] COMMAND [ARGS]\n")) << word;
        EXPECT_NE(usage.out.find("tarvio-cli help COMMAND, tarvio-cli COMMAND --help"),
                  std::string::npos);
        EXPECT_NE(usage.out.find("exit status: 0 done, 1 a file or document error, 2 wrong usage"),
                  std::string::npos);
    }
    // Wrong usage gives the usage on standard error.
    const test::CliResult wrong = test::RunCli({"export"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("\nexit status: "), std::string::npos) << wrong.err;
}

} // namespace
} // namespace tarvio
