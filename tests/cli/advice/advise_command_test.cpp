/*
 * Tests the advise command of the command line program from outside, by its exit status, output
 * and error text. The fixture writes a project with six branches, each made to draw a certain
 * answer, and the tests run the program on that file with different units, languages and valve
 * data. A test that needs other branches changes the project and writes it again before the run.
 */
#include "core/project/project_file.h"
#include "support/cli_run.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using test::CliResult;

// Runs tarvio-cli with the command line given, the settings in a scratch folder.
CliResult Cli(const test::ScratchFolder& folder, const std::string& line) {
    return test::RunCli(test::ShellWords(line),
                        {"XDG_CONFIG_HOME=" + (folder / "config").string()});
}

// Pressure is in pascals and the requested flow in l/h, whatever unit the command is told to
// print.
TBranch Branch(const char* name, const char* maker, const char* valve, double pressure,
               double requestedFlow) {
    TBranch branch;
    branch.Name = FromUtf8(name);
    branch.Manufacturer = FromUtf8(maker);
    branch.Valve = FromUtf8(valve);
    branch.Pressure = pressure;
    branch.Request_Flow = requestedFlow;
    return branch;
}

// One branch for each answer, on the shipped catalogue.
class AdviseCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Slot 0 is filled too, yet the expected output starts with Riser A as number 1: the
        // project's branches count from 1.
        project.Branches[0] = Branch("", "Brennvik", "BV-S DN15.xml", 0, 0);
        const TBranch branches[] = {
            // Kv 1.26 at presetting 3 gives 398.4469798 l/h at 10 kPa.
            Branch("Riser A", "Brennvik", "BV-L 1_2#.xml", 10000, 398.4469798),
            Branch("Riser B", "Brennvik", "RTV fixed DN15.xml", 10000, 300),
            Branch("Riser C", "Brennvik", "BV-S DN25.xml", -1000, 300),
            Branch("Riser D", "Hydrosen", "FlowLim DN15.xml", 10000, 100),
            // Kv 19 whatever the presetting: 190 l/h at 10 Pa.
            Branch("Riser E", "Hydrosen", "DPC DN40.xml", 10, 190),
            Branch("Riser F", "Brennvik", "BV-S DN25.xml", 10000, 0),
        };
        // The count is raised before it is used as the index, so the first branch lands in slot 1
        // and slot 0 stays as set above.
        for (const TBranch& branch : branches)
            project.Branches[++project.Branch_Count] = branch;
        // A fatal failure here keeps the test body from running on a missing project file.
        ASSERT_TRUE(WriteProject(file(), project));
    }
    std::filesystem::path file() const { return folder / "school.proj"; }

    test::ScratchFolder folder;
    TProject project;
};

TEST_F(AdviseCommand, PrintsEachBranchWithItsPresettingOrTheReasonWhyThereIsNone) {
    // Unit 5 prints l/h. The negative pressure of Riser C and the zero flow of Riser F both count
    // as not entered and get the same answer.
    const CliResult result = Cli(folder, "--flow-unit 5 advise '" + file().string() + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "1\tRiser A\t3.0000\n"
                          "2\tRiser B\tValve has no presetting\n"
                          "3\tRiser C\tEnter the pressure and the requested flow\n"
                          "4\tRiser D\tFlow not reachable at this pressure: 32 – ----- l/h\n"
                          "5\tRiser E\tNo unique presetting\n"
                          "6\tRiser F\tEnter the pressure and the requested flow\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(AdviseCommand, GivesTheReasonsInTheChosenLanguageAndTheFlowsInTheChosenUnit) {
    // Unit 3 prints l/s: the lower limit of 32 l/h is 32 / 3600 = 0.0089, shown as 0,009. The
    // comma applies to the flows only; the presetting keeps its point.
    const CliResult result =
        Cli(folder,
            "--language 1 --flow-unit 3 --decimal-separator , advise '" + file().string() + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "1\tRiser A\t3.0000\n"
              "2\tRiser B\tVentil hat keine Voreinstellung\n"
              "3\tRiser C\tBitte Druck und Sollvolumenstrom eingeben\n"
              "4\tRiser D\tVolumenstrom bei diesem Druck nicht erreichbar: 0,009 – ----- l/s\n"
              "5\tRiser E\tKeine eindeutige Voreinstellung\n"
              "6\tRiser F\tBitte Druck und Sollvolumenstrom eingeben\n");
}

TEST_F(AdviseCommand, AdvisesOnAValveWhoseDocumentRaisesAsNotLoadableAndThenFails) {
    const auto data = folder / "data";
    // The valve is damaged in a copy of the program's data, so the built folder stays intact for
    // other tests.
    std::filesystem::copy(test::BuiltProgramFolder(), data,
                          std::filesystem::copy_options::recursive);
    // Not loaded, Riser B's valve is the characteristic of a document that gives nothing: a
    // presetting from 0 to 1000 with Kv 0.
    test::WriteBytes(data / "Valves" / "Brennvik" / "RTV fixed DN15.xml",
                     test::Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = "
                                   "\"yes\"?>\n<Valve>\n\t<Type>9x</Type>\n</Valve>\n"));
    const CliResult result = Cli(folder, "--data '" + data.string() + "' --flow-unit 5 advise '" +
                                             file().string() + "'");
    // The failed valve only decides the exit status: the advice for the branches is still printed,
    // and the reason goes to the error output.
    EXPECT_EQ(result.status, 1);
    // The message names the line of the element, the third here after the declaration and the
    // opening Valve tag.
    EXPECT_EQ(result.err, "'9x' is not a valid integer value (" +
                              (data / "Valves" / "Brennvik" / "RTV fixed DN15.xml").string() +
                              ", line 3: <Type>)\n");
    // With a Kv of 0 at both ends of the presetting the reachable range is 0 – 0, unlike the
    // answer of no presetting that the intact valve gives. Only the start of the third line is
    // compared, since the rest does not depend on the damaged valve.
    EXPECT_NE(result.out.find("1\tRiser A\t3.0000\n"
                              "2\tRiser B\tFlow not reachable at this pressure: 0 – 0 l/h\n"
                              "3\tRiser C\t"),
              std::string::npos)
        << result.out;
}

TEST_F(AdviseCommand, OfAProjectWithoutBranchesPrintsNothing) {
    // Only the count is reset; the six branches stay in the array, so this also shows that the
    // count decides what the command lists.
    project.Branch_Count = 0;
    ASSERT_TRUE(WriteProject(file(), project));
    const CliResult result = Cli(folder, "advise '" + file().string() + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
}

TEST_F(AdviseCommand, FailsOnAFileThatCannotBeReadAndOnWrongUsage) {
    // Status 1 stands for a file that cannot be read and status 2 for a wrong command line: no
    // file, one word too many or an unknown option.
    const CliResult missing = Cli(folder, "advise '" + (folder / "missing.proj").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("missing.proj"), std::string::npos);
    EXPECT_EQ(Cli(folder, "advise").status, 2);
    EXPECT_EQ(Cli(folder, "advise '" + file().string() + "' more").status, 2);
    EXPECT_EQ(Cli(folder, "advise '" + file().string() + "' --flow 3").status, 2);
}

} // namespace
} // namespace tarvio
