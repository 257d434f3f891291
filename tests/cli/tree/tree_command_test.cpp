/*
 * Runs the tree command of tarvio-cli as a child process and checks its exit status, printed tree
 * and error text. The fixture writes one project, school.proj, to a scratch folder before a test
 * starts, and the settings folder is placed inside that same scratch folder so the user's own
 * settings play no part. Tests that need a changed program folder copy the built one there and
 * pass the copy with --data. Status 0 means the tree was printed in full, 1 that something failed
 * while running, 2 that the command line was wrong.
 */
#include "core/project/project_file.h"
#include "support/cli_run.h"
#include "support/not_a_file.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

// gcc names the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TARVIO_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIO_ADDRESS_SANITIZER
#endif
#endif

namespace tarvio {
namespace {

using test::CliResult;

// Runs tarvio-cli with the command line given, the settings in a scratch folder.
CliResult Cli(const test::ScratchFolder& folder, const std::string& line) {
    // ShellWords splits the line into arguments, so the tests put single quotes round the paths
    // they insert. The config folder is not created here, which leaves the program without a
    // settings file.
    return test::RunCli(test::ShellWords(line),
                        {"XDG_CONFIG_HOME=" + (folder / "config").string()});
}

// A project with a common valve and two unlike branches: Riser A has a fixed valve and an error
// state, Riser B a presettable valve, a date and the state it was constructed with. GoogleTest
// builds a new fixture object for each test, so a test may change its folder without disturbing
// the others.
class TreeCommand : public ::testing::Test {
protected:
    void SetUp() override {
        project.Name = u"Škola";
        project.State = 3;
        project.Input_Pressure = 25000;
        // With this flag set, entry 0 of Branches is shown as the common valve and not as a
        // branch.
        project.Use_Main_Valve = true;
        project.Branches[0].Manufacturer = u"Brennvik";
        project.Branches[0].Valve = u"BV-S DN15.xml";
        project.Branches[0].Presetting = 2.5;
        // The count leaves out entry 0, so the two branches stand at indexes 1 and 2.
        project.Branch_Count = 2;
        TBranch& fixed = project.Branches[1];
        fixed.Name = u"Riser A";
        fixed.Manufacturer = u"Brennvik";
        fixed.Valve = u"RTV fixed DN15.xml";
        fixed.Request_Flow = 1200;
        // The state is shown as text after the branch name: 7 gives "Error input pressure low
        // minimal P".
        fixed.State = 7;
        TBranch& presettable = project.Branches[2];
        presettable.Name = u"Riser B";
        presettable.Manufacturer = u"Brennvik";
        // An underscore in the file name is shown as a slash and the extension is dropped, so this
        // prints as BV-M DN10/15.
        presettable.Valve = u"BV-M DN10_15.xml";
        // A presetting of -1 is printed as None, unlike the empty text of a valve that cannot be
        // loaded.
        presettable.Presetting = -1;
        presettable.Date = u"05.06.2024";
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its project file.
        ASSERT_TRUE(WriteProject(folder / "school.proj", project));
    }

    test::ScratchFolder folder;
    TProject project;
};

TEST_F(TreeCommand, PrintsEveryNodeIndentedInTreeOrderWithTheValveFlagsOfOpen) {
    // Units and decimal separator are given on the command line because the expected text depends
    // on them: the input pressure of 25000 has to come out as 25.0 kPa.
    const CliResult result =
        Cli(folder, "--pressure-unit 2 --flow-unit 5 --decimal-separator . tree '" +
                        (folder / "school.proj").string() + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    // The whole output is compared, including the space after an empty "Initial presetting:".
    // Riser A has no presetting lines because its valve is fixed, and no date line because its
    // date was left unset.
    EXPECT_EQ(result.out, "Project\n"
                          "  Project name: Škola\n"
                          "  Project state: Not balanced project\n"
                          "  Input pressure: 25.0 kPa\n"
                          "  Common valve\n"
                          "    Manufacturer: Brennvik\n"
                          "    Type: BV-S DN15\n"
                          "    Initial presetting: \n"
                          "    Presetting: 2.50\n"
                          "  Branch: Riser A (Error input pressure low minimal P)\n"
                          "    Valve: Brennvik\n"
                          "    Type: RTV fixed DN15\n"
                          "    Pressure: 0.0 kPa\n"
                          "    Disposal pressure: 0.0 kPa\n"
                          "    Requested flow: 1200 l/h\n"
                          "    Initial flow: 0 l/h\n"
                          "    Flow: 0 l/h\n"
                          "  Branch: Riser B (New branch)\n"
                          "    Valve: Brennvik\n"
                          "    Type: BV-M DN10/15\n"
                          "    Pressure: 0.0 kPa\n"
                          "    Disposal pressure: 0.0 kPa\n"
                          "    Requested flow: 0 l/h\n"
                          "    Initial flow: 0 l/h\n"
                          "    Flow: 0 l/h\n"
                          "    Initial presetting: \n"
                          "    Presetting: None\n"
                          "    Date: 05.06.2024\n");
}

TEST_F(TreeCommand, ShowsTheTextsInTheChosenLanguage) {
    const CliResult english =
        Cli(folder, "--language 0 tree '" + (folder / "school.proj").string() + "'");
    const CliResult german =
        Cli(folder, "--language 1 tree '" + (folder / "school.proj").string() + "'");
    ASSERT_EQ(german.status, 0) << german.err;
    // The first line is the root node, so it is enough to show that the German texts were loaded.
    EXPECT_EQ(german.out.substr(0, german.out.find('\n')), "Projekt");
    EXPECT_NE(german.out, english.out);
}

TEST_F(TreeCommand, FailsOnAFileThatCannotBeRead) {
    const CliResult result = Cli(folder, "tree '" + (folder / "missing.proj").string() + "'");
    // A file that cannot be read is status 1, and nothing may have been printed by then.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("missing.proj"), std::string::npos);
}

// TreeCommand already derives from testing::Test, so WithParamInterface adds just the parameter
// and the tests keep the folder and project of the fixture.
class TreeCommandOf : public TreeCommand, public testing::WithParamInterface<test::NotAFile> {};

TEST_P(TreeCommandOf, FailsAsOnAFileThatCannotBeRead) {
    const auto path = folder / "other.proj";
    // The bytes handed over are those of a good project, so a refusal cannot be put down to bad
    // contents.
    test::MakeNotAFile(GetParam(), path, test::ReadBytes(folder / "school.proj"));
    const CliResult result = Cli(folder, "tree '" + path.string() + "'");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, "tarvio-cli: cannot read " + path.string() + "\n");
}

INSTANTIATE_TEST_SUITE_P(NotAFile, TreeCommandOf, testing::ValuesIn(test::kNotFiles));

TEST_F(TreeCommand, EndsWithOneLineAndStatusOneWhenMemoryRunsOut) {
#ifdef TARVIO_ADDRESS_SANITIZER
    // GTEST_SKIP returns from the test, so nothing below runs under the sanitizer.
    GTEST_SKIP() << "the sanitizer's own memory does not fit a data limit";
#endif
    const auto path = folder / "large.proj";
    test::WriteBytes(path, test::ReadBytes(folder / "school.proj"));
    // Growing the file pads the copied project with zero bytes up to kMaxFileBytes. The test
    // expects the memory to run out, not a message that the file cannot be read.
    std::filesystem::resize_file(path, kMaxFileBytes);
    // RunCli is called directly because Cli has no parameter for the limit passed last.
    const CliResult result = test::RunCli(
        {"tree", path.string()}, {"XDG_CONFIG_HOME=" + (folder / "config").string()}, 8192);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, "tarvio-cli: std::bad_alloc\n");
}

TEST_F(TreeCommand, FailsNamingTheLanguageFileThatIsMissing) {
    const auto data = folder / "data";
    // A copy is changed so that the built program folder stays intact for other tests.
    std::filesystem::copy(test::BuiltProgramFolder(), data,
                          std::filesystem::copy_options::recursive);
    // remove does not fail when the entry does not exist, so the copy need not contain it.
    std::filesystem::remove(data / "tarvio");
    // The number given to --language picks the key under [Files], so 1 leads to missing.txt, which
    // is not there.
    test::WriteBytes(data / "language" / "messages.ini",
                     "[Main]\nTotal=2\n[Files]\n0=messages_uk.txt\n1=missing.txt\n");
    const CliResult result = Cli(folder, "--data '" + data.string() + "' --language 1 tree '" +
                                             (folder / "school.proj").string() + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tarvio-cli: cannot read the language file " +
                              (data / "language" / "missing.txt").string() + "\n");
}

TEST_F(TreeCommand, ShowsAValveWhoseDocumentRaisesAsNotLoadableAndThenFails) {
    const auto data = folder / "data";
    std::filesystem::copy(test::BuiltProgramFolder(), data,
                          std::filesystem::copy_options::recursive);
    // Riser A's fixed valve has no presetting; spoilt, it counts as a valve that cannot be loaded.
    test::WriteBytes(data / "Valves" / "Brennvik" / "RTV fixed DN15.xml",
                     test::Utf16Le("<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = "
                                   "\"yes\"?>\n<Valve>\n\t<Type>9x</Type>\n</Valve>\n"));
    const CliResult result = Cli(folder, "--data '" + data.string() + "' tree '" +
                                             (folder / "school.proj").string() + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "'9x' is not a valid integer value (" +
                              (data / "Valves" / "Brennvik" / "RTV fixed DN15.xml").string() +
                              ", line 3: <Type>)\n");
    // Cutting the output at Riser A keeps the common valve's presetting lines out of the search
    // below.
    const std::string riserA = result.out.substr(result.out.find("  Branch: Riser A"));
    // Finding Riser B right after the empty presetting shows that the tree went on past the broken
    // valve, although the command ends with status 1.
    EXPECT_NE(riserA.find("    Initial presetting: \n    Presetting: \n  Branch: Riser B"),
              std::string::npos)
        << result.out;
}

TEST_F(TreeCommand, RejectsAWrongNumberOfArguments) {
    EXPECT_EQ(Cli(folder, "tree").status, 2);
}

} // namespace
} // namespace tarvio
