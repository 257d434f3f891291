/*
 * Checks the text and parse commands, which turn stored values into displayed ones and back, by
 * running tarvio-cli and comparing what it prints. The table covers rounding, separators and
 * values that cannot be shown; the separate tests cover units read from the settings file and
 * command lines that must be refused.
 */
#include "support/cli_run.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio::test {
namespace {

// Runs a command line with the settings folder given and the C locale's decimal point.
CliResult RunLine(const ScratchFolder& config, const std::string& line) {
    return RunCli(ShellWords(line), {"XDG_CONFIG_HOME=" + config.Path().string(), "LC_ALL=C"});
}

struct CommandCase {
    const char* words;
    const char* out;
};

class UnitCommandsTest : public testing::TestWithParam<CommandCase> {
protected:
    ScratchFolder config_;
};

TEST_P(UnitCommandsTest, PrintsOneLinePerValue) {
    const auto result = RunLine(config_, GetParam().words);
    EXPECT_EQ(result.status, 0) << GetParam().words;
    EXPECT_EQ(result.out, GetParam().out) << GetParam().words;
}

// Parsing 1.5 in pressure unit 1 gives 150.0000034, so the unit is slightly more than 100. That
// puts 150 just below 1.5 units and it prints 1, not 2. Dashes stand for a value that cannot be
// shown, and a small negative such as -0.04 prints without a sign. Text that does not parse gives
// 0, still with status 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnitCommandsTest,
    testing::Values(CommandCase{"text pressure 12500", "12.5\n"},
                    CommandCase{"--pressure-unit 1 text pressure 150 250 2000000.01 -200000",
                                "1\n2\n-----\n-2000\n"},
                    CommandCase{"--decimal-separator , text pressure 12500 -20", "12,5\n0,0\n"},
                    CommandCase{"text flow 60000", "1.0\n"},
                    CommandCase{"--flow-unit 3 text flow 1000 -1000 0", "0.278\n-----\n0.000\n"},
                    CommandCase{"--flow-unit 8 --decimal-separator , text flow 1000", "264,2\n"},
                    CommandCase{"text temperature 21.25 -0.04 150.5", "21.3\n0.0\n-----\n"},
                    CommandCase{"--pressure-unit 5 parse pressure 1", "100000.0025\n"},
                    CommandCase{"--pressure-unit 1 parse pressure 1,5 1.5 abc",
                                "150.0000034\n150.0000034\n0\n"},
                    CommandCase{"--flow-unit 5 parse flow 12,5 1,234.5", "12.5\n0\n"}));

TEST(UnitCommands, TakeTheUnitsFromTheSettingsFile) {
    ScratchFolder config;
    std::filesystem::create_directories(config / "Tarvio User Software");
    // Both numbers lie outside what the options accept, yet from the file they still lead to a
    // usable unit and not to an error.
    WriteBytes(config / "Tarvio User Software/QorbelTarvio.ini", "[Units]\nPressure=42\nFlow=-5\n");
    EXPECT_EQ(RunLine(config, "text pressure 1000").out, "8\n");
    EXPECT_EQ(RunLine(config, "text flow 3600000").out, "1.0\n");
    // A unit on the command line wins over the one in the file.
    EXPECT_EQ(RunLine(config, "--pressure-unit 0 text pressure 1000").out, "1000\n");
}

TEST(UnitCommands, RejectWrongUsage) {
    ScratchFolder config;
    for (const char* words :
         {"text pressure 12,5", "text pressure", "text speed 1", "parse temperature 1",
          "--pressure-unit 11 text pressure 1", "--flow-unit -1 text flow 1", "text flow 1e"})
        EXPECT_EQ(RunLine(config, words).status, 2) << words;
}

} // namespace
} // namespace tarvio::test
