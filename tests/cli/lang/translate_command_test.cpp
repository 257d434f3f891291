/*
 * Runs the command-line program's translate command against a private copy of the language files
 * and checks its output, status and side effects. The fixture gives each test fresh data and
 * settings folders, and Translate passes both to the program, so nothing a run writes reaches the
 * built folder or a later test. A plain test of the version option closes the set.
 */
#include "support/cli_run.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio::test {
namespace {

namespace fs = std::filesystem;

class TranslateCommandTest : public testing::Test {
protected:
    void SetUp() override {
        // The parent must exist first: the copy creates only the last folder, and without the
        // recursive option it takes just the files directly inside.
        fs::create_directories(data_);
        fs::copy(BuiltProgramFolder() / "language", data_ / "language");
        fs::create_directories(config_);
    }
    CliResult Translate(const std::string& line) {
        auto words = ShellWords(line);
        words.insert(words.begin(), {"--data", data_.string()});
        return RunCli(words, {"XDG_CONFIG_HOME=" + config_.string(), "LC_ALL=C"});
    }
    // Declared before the two paths, whose initialisers use it.
    ScratchFolder scratch_;
    fs::path data_ = scratch_ / "data";
    fs::path config_ = scratch_ / "config";
};

TEST_F(TranslateCommandTest, PrintsTheLookupOfEachTextInTheChosenLanguage) {
    const auto german = Translate("--language 1 translate 'Project saved' 'Flow' 'Unheard of'");
    EXPECT_EQ(german.status, 0);
    EXPECT_EQ(german.out, "Projekt gespeichert\nVolumenstrom\nUnheard of\n");
    EXPECT_EQ(ReadBytes(data_ / "language/messages_de.txt.todo"), Utf16Le("Unheard of;\t\n"));
    EXPECT_EQ(Translate("translate --language 2 'Branch'").out, "Větev\n");
    EXPECT_EQ(Translate("--language 0 translate 'Branch'").out, "Branch\n");
}

TEST_F(TranslateCommandTest, TakesTheLanguageFromTheSettingsFileWithoutWritingIt) {
    fs::create_directories(config_ / "Tarvio User Software");
    // Language 4 applies only while the command line names none; --language 3 overrides it, and
    // neither run may alter the file.
    const fs::path settings = config_ / "Tarvio User Software/QorbelTarvio.ini";
    WriteBytes(settings, "[Options]\nLanguage=4\n");
    EXPECT_EQ(Translate("translate 'Project saved'").out, "Projet enregistré\n");
    EXPECT_EQ(Translate("--language 3 translate 'Project saved'").out, "Projekt zapisany\n");
    EXPECT_EQ(ReadBytes(settings), "[Options]\nLanguage=4\n");
}

TEST_F(TranslateCommandTest, NeverCreatesTheUserDataFolder) {
    EXPECT_EQ(Translate("translate Save").status, 0);
    EXPECT_TRUE(fs::is_empty(config_));
}

TEST_F(TranslateCommandTest, AMissingFileIsAnErrorWithStatusOneThatNamesIt) {
    // These are integers, so they pass as usage and fail at the lookup with status 1, unlike x,
    // which gives 2.
    for (const std::string language : {"7", "-1", "250"}) {
        const auto result = Translate("--language " + language + " translate Save");
        EXPECT_EQ(result.status, 1) << language;
        EXPECT_EQ(result.err, "tarvio-cli: language " + language + " is not listed in " +
                                  (data_ / "language/messages.ini").string() + "\n");
    }
    fs::remove(data_ / "language/messages_uk.txt");
    const auto result = Translate("--language 1 translate Save");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tarvio-cli: cannot read the language file " +
                              (data_ / "language/messages_uk.txt").string() + "\n");
}

TEST_F(TranslateCommandTest, WrongUsageHasStatusTwo) {
    EXPECT_EQ(Translate("translate").status, 2);
    EXPECT_EQ(Translate("--language x translate Save").status, 2);
}

TEST(VersionOption, PrintsTheVersionText) {
    ScratchFolder config;
    const auto result = RunCli({"--version"}, {"XDG_CONFIG_HOME=" + config.Path().string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "15.2.0\n");
}

} // namespace
} // namespace tarvio::test
