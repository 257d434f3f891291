#include "support/cli_run.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvio {
namespace {

using test::CliResult;

const std::string kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

std::string SampleBytes() {
    return test::Utf16Le(test::ReadBytes(test::TestData("records/sample.reco.utf8")));
}

class RecordCommands : public testing::Test {
protected:
    // With a user data folder of its own, so no language of the user's settings plays a part.
    CliResult Cli(const std::vector<std::string>& words) const {
        const std::string settings = (folder / "settings").string();
        return test::RunCli(words, {"XDG_CONFIG_HOME=" + settings, "APPDATA=" + settings});
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    std::string File(const std::string& name, const std::string& bytes) const {
        test::WriteBytes(folder / name, bytes);
        return Path(name);
    }
    std::string Document(const std::string& body) const {
        return File("in.reco", test::Utf16Le(kDeclaration + body));
    }
    test::ScratchFolder folder;
};

TEST_F(RecordCommands, CopyReproducesASavedRecordByteForByte) {
    const std::string in = File("in.reco", SampleBytes());
    for (const char* separator : {".", ","}) {
        const CliResult result =
            Cli({"--decimal-separator", separator, "record-copy", in, Path("out.reco")});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(test::ReadBytes(folder / "out.reco"), SampleBytes()) << separator;
    }
}

TEST_F(RecordCommands, CopyAppendsTheExtensionAsSaveDoes) {
    const std::string in = File("in.reco", SampleBytes());
    ASSERT_EQ(Cli({"record-copy", in, Path("copy")}).status, 0);
    EXPECT_EQ(test::ReadBytes(folder / "copy.reco"), SampleBytes());
    EXPECT_FALSE(std::filesystem::exists(folder / "copy"));
    ASSERT_EQ(Cli({"record-copy", in, Path("copy.RECO")}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "copy.RECO"));
}

TEST_F(RecordCommands, CopyGivesEverySampleItsDate) {
    const std::string in = Document("<Record>\n"
                                    "\t<Date>7.3.2014</Date>\n"
                                    "\t<Records>\n"
                                    "\t\t<Measure>\n"
                                    "\t\t\t<Time>23:59:59</Time>\n"
                                    "\t\t</Measure>\n"
                                    "\t</Records>\n"
                                    "</Record>\n");
    ASSERT_EQ(Cli({"record-copy", in, Path("out.reco")}).status, 0);
    const std::string out = test::ReadBytes(folder / "out.reco");
    EXPECT_NE(out.find(test::Utf16Le("\t\t<Measure>\n"
                                     "\t\t\t<Date>7.3.2014</Date>\n"
                                     "\t\t\t<Time>23:59:59</Time>\n"
                                     "\t\t\t<Pressure></Pressure>\n",
                                     false)),
              std::string::npos);
}

TEST_F(RecordCommands, FailuresGiveAMessageAndWriteNothing) {
    const std::string sample = File("sample.reco", SampleBytes());
    const struct {
        std::vector<std::string> words;
        int status;
        std::string message;
    } cases[] = {
        {{"record-copy", Path("missing.reco"), Path("out.reco")},
         1,
         "tarvio-cli: cannot read " + Path("missing.reco") + "\n"},
        {{"record-copy", File("plain.reco", "not a document"), Path("out.reco")},
         1,
         "tarvio-cli: cannot read " + Path("plain.reco") + "\n"},
        {{"record-copy", Document("<Record>\n\t<Options>7x</Options>\n</Record>\n"),
          Path("out.reco")},
         1,
         "'7x' is not a valid integer value\n"},
        {{"record-copy", sample, Path("no folder/out")},
         1,
         "tarvio-cli: cannot write " + Path("no folder/out.reco") + "\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = Cli(c.words);
        EXPECT_EQ(result.status, c.status) << c.words[1];
        EXPECT_EQ(result.err, c.message);
        EXPECT_FALSE(std::filesystem::exists(folder / "out.reco")) << c.words[1];
    }
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"record-copy", sample},
          std::vector<std::string>{"record-copy", sample, Path("a"), Path("b")},
          std::vector<std::string>{"record-copy", sample, Path("a"), "--format", "csv"}})
        EXPECT_EQ(Cli(words).status, 2) << words.size();
}

} // namespace
} // namespace tarvio
