/*
 * Runs tarvio-cli's project commands as a user would and checks the exit status, the messages and
 * the files left in a scratch folder. Each test puts its input there, runs one or more commands
 * and compares bytes, with the built program's new.proj as the measure for fresh projects. Status
 * 1 stands for a command that failed and 2 for wrong usage. The failure tests also list the folder
 * afterwards, so a leftover or half-written file is caught as well as a wrong message.
 */
#include "support/cli_run.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <vector>

namespace tarvio {
namespace {

using test::CliResult;

// Runs tarvio-cli with the words given; its output is kept beside, not in, the folder under test.
CliResult Cli(const std::vector<std::string>& words) {
    return test::RunCli(words);
}

// Sorted, because a directory iterator gives its entries in no set order and the tests compare
// whole lists. Subfolders are named too, but not entered.
std::vector<std::string> Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Counts line breaks, so a last line without one is not counted; a one-line message must end in
// its break to give 1.
size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

const std::string kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

class ProjectCommands : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // Returns the path it wrote to, so a file can be made right inside a list of command words.
    std::string File(const std::string& name, const std::string& bytes) const {
        test::WriteBytes(folder / name, bytes);
        return Path(name);
    }
    test::ScratchFolder folder;
};

TEST_F(ProjectCommands, NewProjectWritesTheTemplateProject) {
    const CliResult result = Cli({"new-project", Path("new.proj")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(test::ReadBytes(folder / "new.proj"),
              test::ReadBytes(test::BuiltProgramFolder() / "new.proj"));
}

TEST_F(ProjectCommands, PathsAreUsedByteForByteAsGiven) {
    // A lone E9 byte before a dot is no valid UTF-8, so a program that converted its arguments on
    // the way would change or lose the name.
    const std::string latin1 = "caf\xE9.proj"; // not UTF-8
    ASSERT_EQ(Cli({"new-project", Path(latin1)}).status, 0);
    ASSERT_EQ(Cli({"project-copy", Path(latin1), Path("copy.proj")}).status, 0);
    EXPECT_EQ(Files(folder.Path()), (std::vector<std::string>{latin1, "copy.proj"}));
}

TEST_F(ProjectCommands, ProjectCopyReproducesSavedFilesByteForByte) {
    // The sample is stored as UTF-8 and converted here to the form that project files have on
    // disk.
    const std::string sample =
        test::Utf16Le(test::ReadBytes(test::TestData("project/sample.proj.utf8")));
    // The separator may change how numbers are shown but not how they are saved: both runs must
    // give the same bytes.
    for (const char* separator : {".", ","}) {
        const CliResult result = Cli({"--decimal-separator", separator, "project-copy",
                                      File("in.proj", sample), Path("out.proj")});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(test::ReadBytes(folder / "out.proj"), sample) << separator;
    }
    ASSERT_EQ(Cli({"new-project", Path("new.proj")}).status, 0);
    ASSERT_EQ(Cli({"project-copy", Path("new.proj"), Path("copy.proj")}).status, 0);
    EXPECT_EQ(test::ReadBytes(folder / "copy.proj"), test::ReadBytes(folder / "new.proj"));
}

TEST_F(ProjectCommands, ProjectCopyReadsIntoTheTemplateProject) {
    // Elements missing from IN keep the template's values; IN's slots 0 and 1 replace fresh ones.
    const std::string in =
        File("in.proj", test::Utf16Le(kDeclaration + "<Project>\n"
                                                     "\t<Name>only a name</Name>\n"
                                                     "</Project>\n"));
    ASSERT_EQ(Cli({"project-copy", in, Path("out.proj")}).status, 0);
    ASSERT_EQ(Cli({"new-project", Path("new.proj")}).status, 0);
    std::string expected = test::ReadBytes(folder / "new.proj");
    // With false the result is the bare text at two bytes a character, so it can be found in the
    // middle of a file.
    const std::string emptyName = test::Utf16Le("\t<Name></Name>\n", false);
    // Only the first empty Name is replaced. If the template held none, find would give npos and
    // replace would throw.
    expected.replace(expected.find(emptyName), emptyName.size(),
                     test::Utf16Le("\t<Name>only a name</Name>\n", false));
    EXPECT_EQ(test::ReadBytes(folder / "out.proj"), expected);
}

struct Failure {
    // Becomes the end of the test's name, where GoogleTest takes letters, digits and underscores.
    const char* name;
    std::string in;      // bytes of IN.proj; empty for no file
    std::string message; // empty for "cannot read IN"
};

// GoogleTest finds this by the type's namespace and prints the short name instead of the raw
// UTF-16 bytes.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class ProjectCopyFailure : public ProjectCommands, public testing::WithParamInterface<Failure> {};

TEST_P(ProjectCopyFailure, ReportsOneLineAndWritesNothing) {
    const std::string in = GetParam().in.empty() ? Path("in.proj") : File("in.proj", GetParam().in);
    // An earlier output that must survive the failed copy untouched.
    File("out.proj", "previous");
    const CliResult result = Cli({"project-copy", in, Path("out.proj")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Lines(result.err), 1u) << result.err;
    // IN in a message stands for the file's path.
    std::string message =
        GetParam().message.empty() ? "tarvio-cli: cannot read " + in + "\n" : GetParam().message;
    // The path is not known until the fixture has made its folder, so the cases write IN and it is
    // filled in here.
    if (const size_t at = message.find("IN"); at != std::string::npos)
        message.replace(at, 2, in);
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(test::ReadBytes(folder / "out.proj"), "previous");
    // The exact list also shows that no temporary file is left behind. The case without input has
    // out.proj alone.
    const auto expected = GetParam().in.empty() ? std::vector<std::string>{"out.proj"}
                                                : std::vector<std::string>{"in.proj", "out.proj"};
    EXPECT_EQ(Files(folder.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectCopyFailure,
    testing::Values(
        Failure{"Missing", "", ""}, Failure{"Utf8", kDeclaration + "<Project>\n</Project>\n", ""},
        Failure{"RootNeverOpened", test::Utf16Le(kDeclaration + "\n<Project>\n</Project>\n"), ""},
        Failure{"DeclarationOnly", test::Utf16Le(kDeclaration), ""},
        Failure{"NotAnInteger",
                test::Utf16Le(kDeclaration +
                              "<Project>\n\t<Name>x</Name>\n\t<Branch_Count>abc</Branch_Count>\n"),
                "'abc' is not a valid integer value (IN, line 4: <Branch_Count>)\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ProjectCommands, UnwritableOutputFailsWithoutTraces) {
    // The missing folder is not created for the output; the system's own reason ends the message.
    const CliResult missingFolder = Cli({"new-project", Path("missing/out.proj")});
    EXPECT_EQ(missingFolder.status, 1);
    EXPECT_EQ(missingFolder.err, "tarvio-cli: cannot write " + Path("missing/out.proj") +
                                     ": No such file or directory\n");
    // An existing folder given as the output file. The wording is left open here; one line and
    // status 1 are enough.
    const CliResult intoFolder = Cli({"new-project", folder.Path().string()});
    EXPECT_EQ(intoFolder.status, 1);
    EXPECT_EQ(Lines(intoFolder.err), 1u);
    EXPECT_TRUE(Files(folder.Path()).empty());

    const std::string readOnly = File("read-only.proj", "previous");
    // Replaces all permission bits, leaving the owner's right to read. The folder stays writable,
    // so swapping in a new file by renaming would succeed; the refusal expected here shows that
    // the old file's own bits count. The case needs an ordinary user, as the superuser is not held
    // by these bits.
    std::filesystem::permissions(folder / "read-only.proj", std::filesystem::perms::owner_read);
    const CliResult intoReadOnly = Cli({"new-project", readOnly});
    EXPECT_EQ(intoReadOnly.status, 1);
    EXPECT_EQ(intoReadOnly.err, "tarvio-cli: cannot write " + readOnly + ": Permission denied\n");
    EXPECT_EQ(test::ReadBytes(folder / "read-only.proj"), "previous");
    EXPECT_EQ(Files(folder.Path()), std::vector<std::string>{"read-only.proj"});
}

TEST_F(ProjectCommands, MissingTemplateFailsWithoutWriting) {
    // The data folder does not exist, so there is no new.proj to start from and the message must
    // name it.
    const CliResult result = Cli({"--data", Path("nothing"), "new-project", Path("out.proj")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(Lines(result.err), 1u);
    EXPECT_NE(result.err.find("new.proj"), std::string::npos) << result.err;
    // A valid input, so the copy can fail for the template alone: project-copy reads IN over the
    // template's values and needs it too.
    test::WriteBytes(folder / "in.proj", test::ReadBytes(test::BuiltProgramFolder() / "new.proj"));
    EXPECT_EQ(
        Cli({"--data", Path("nothing"), "project-copy", Path("in.proj"), Path("out.proj")}).status,
        1);
    EXPECT_EQ(Files(folder.Path()), std::vector<std::string>{"in.proj"});
}

TEST_F(ProjectCommands, WrongUsageShowsTheUsage) {
    // In order: no output, one path too many, a copy without its output, an unknown option, an
    // option without its value and one with an empty value.
    const std::vector<std::vector<std::string>> lines = {
        {"new-project"},
        {"new-project", Path("a.proj"), Path("b.proj")},
        {"project-copy", Path("a.proj")},
        {"new-project", Path("a.proj"), "--colour", "red"},
        {"--data"},
        {"--data", "", "new-project", Path("a.proj")},
    };
    for (const auto& words : lines) {
        const CliResult result = Cli(words);
        // 2 sets wrong usage apart from the 1 of a command that was understood but failed.
        EXPECT_EQ(result.status, 2) << words.front();
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("new-project OUT.proj"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("project-copy IN.proj OUT.proj"), std::string::npos);
    }
    EXPECT_TRUE(Files(folder.Path()).empty());
}

} // namespace
} // namespace tarvio
