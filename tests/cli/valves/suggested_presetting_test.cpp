/*
 * Checks the presetting that the valve command suggests for a wanted flow at a given pressure. The
 * cases run against the shipped catalogue and compare the last printed line, which holds either
 * the presetting or the reason why there is none. Two further tests cover a missing flow and a
 * flow that is not a number.
 */
#include "support/cli_run.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio::test {
namespace {

// The last line of what a command printed, with its line end.
std::string LastLine(const std::string& out) {
    // The search starts before the final line end, which would otherwise be the one found. For
    // "a\nb\n" it starts at index 2, finds the break at 1 and the result is "b\n".
    const size_t before = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
    // Without an earlier break the output is a single line and is returned whole.
    return before == std::string::npos ? out : out.substr(before + 1);
}

// The shipped catalogue, with a user data folder without settings.
CliResult RunOnShipped(const std::string& line) {
    // The folder must live until the program has ended; it is destroyed after the return value has
    // been made.
    const ScratchFolder settings;
    return RunCli(ShellWords(line), {"XDG_CONFIG_HOME=" + settings.Path().string()});
}

struct SuggestedCase {
    const char* line;
    const char* last;
};

// GoogleTest finds this function by the argument's type and uses it to show the command line of a
// case in its messages.
void PrintTo(const SuggestedCase& c, std::ostream* out) {
    *out << c.line;
}

// A flow of 158.1138807 l/h at 10 kPa needs Kv 0.5, which this valve has at presetting 1; the
// --presetting 5 in that case does not affect the suggestion. Where --dp or --flow is repeated,
// the last one counts: with 5000 and then 10000 the result is that for 10000.
class SuggestedPresetting : public testing::TestWithParam<SuggestedCase> {};

TEST_P(SuggestedPresetting, IsTheLastLineOfTheValve) {
    // Flow unit 5 is l/h, the unit of the flows in the table and of the range in the "not
    // reachable" text. The option goes in front, so a case may still begin with an option of its
    // own, such as --language.
    const CliResult result = RunOnShipped(std::string("--flow-unit 5 ") + GetParam().line);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(LastLine(result.out), std::string(GetParam().last) + "\n") << result.out;
}

// BV-L 1/2" has Kv 1.26 at presetting 3, which gives 398.4469798 l/h at 10 kPa.
INSTANTIATE_TEST_SUITE_P(
    OfShippedValves, SuggestedPresetting,
    testing::Values(
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --dp 10000 --flow 398.4469798",
                      "suggested-presetting: 3.0000"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --flow 398.4469798 --dp 5000 --dp 10000",
                      "suggested-presetting: 3.0000"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --dp 10000 --flow 1 --flow 398.4469798",
                      "suggested-presetting: 3.0000"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --presetting 5 --dp 10000 --flow 158.1138807",
                      "suggested-presetting: 1.0000"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --dp 10000 --flow 50",
                      "suggested-presetting: Flow not reachable at this pressure: 98 – 759 l/h"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --flow 300",
                      "suggested-presetting: Enter the pressure and the requested flow"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --dp 10000 --flow -1000",
                      "suggested-presetting: Enter the pressure and the requested flow"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --dp nan --flow 300",
                      "suggested-presetting: Enter the pressure and the requested flow"},
        SuggestedCase{"valve Brennvik 'BV-L 1_2#.xml' --direct-kv 2 --dp 10000 --flow 300",
                      "suggested-presetting: Valve has no presetting"},
        SuggestedCase{"valve Calidor 'Orifice DN40.xml' --dp 10000 --flow 300",
                      "suggested-presetting: Valve has no presetting"},
        SuggestedCase{"valve Hydrosen 'DPC DN40.xml' --dp 10 --flow 190",
                      "suggested-presetting: Flow measured over a fixed orifice: the presetting "
                      "does not change it"},
        SuggestedCase{"--language 1 valve Hydrosen 'DPC DN40.xml' --dp 10 --flow 190",
                      "suggested-presetting: Volumenstrom über eine feste Messblende gemessen: die "
                      "Voreinstellung ändert ihn nicht"}));

TEST(SuggestedPresettingOfTheValve, IsOnlyPrintedWhenAFlowIsGiven) {
    const CliResult result = RunOnShipped("valve Brennvik 'BV-L 1_2#.xml' --dp 10000");
    ASSERT_EQ(result.status, 0) << result.err;
    // The whole output is searched, since the line must be absent and not merely somewhere other
    // than last.
    EXPECT_EQ(result.out.find("suggested-presetting"), std::string::npos) << result.out;
}

TEST(SuggestedPresettingOfTheValve, OfAFlowThatIsNoNumberIsWrongUsage) {
    const CliResult result = RunOnShipped("valve Brennvik 'BV-L 1_2#.xml' --dp 10000 --flow 3,5");
    EXPECT_EQ(result.status, 2);
    // The number is checked before anything is printed, so the output stays empty.
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("'3,5' is not a number"), std::string::npos) << result.err;
}

} // namespace
} // namespace tarvio::test
