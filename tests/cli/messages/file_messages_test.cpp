// What tarvio-cli says about the files it writes, the language it loads, the makers it lists and
// the headers it decodes: each message names the file and why, said once, and a failure writes
// nothing.
#include "support/cli_run.h"
#include "support/small_documents.h"
#include "support/test_folders.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tarvio {
namespace {

namespace fs = std::filesystem;
using test::CliResult;

// One command line with everything it must leave behind. The test table fills it as an aggregate,
// and `plant` has a default, so a row that starts from an empty output folder can end after
// `written`.
struct Row {
    // The language of the settings file; none: no settings file.
    const char* settingsLanguage;
    // Holds only what follows `--data <folder>`, which Run puts in front. That is why a row may
    // begin with `--language` before its command.
    std::vector<std::string> words;
    int status;
    std::string firstError;        // the first line of standard error, without its line feed
    // Anything planted beforehand counts as well: the row that plants loop.proj lists it although
    // the command fails. An empty set therefore means that the folder is still bare after the run.
    std::set<std::string> written; // the names in the output folder afterwards
    std::function<void(const fs::path& out)> plant = {}; // what the output folder holds before
};

// A program folder whose German file is missing and whose maker Velmora has no folder, the
// inputs of every command, and an output folder emptied before each command line.
class FileMessages : public testing::Test {
protected:
    // Works on a copy of the built program folder, because the two removals below would otherwise
    // damage the folder other tests read.
    void SetUp() override {
        fs::create_directories(data);
        for (const char* part : {"new.proj", "Valves", "language"})
            fs::copy(test::BuiltProgramFolder() / part, data / part, fs::copy_options::recursive);
        // Only the message file goes. messages.ini still lists language 1, so asking for 1 must
        // end in "cannot read", while 99 must end in "is not listed".
        fs::remove(data / "language" / "messages_de.txt");
        fs::remove_all(data / "Valves" / "Velmora");
        fs::create_directories(in);
        test::WriteSmallDocuments(in);
        // One sample of time only.
        test::WriteBytes(in / "image.bin",
                         std::string(4760, '\0') + std::string("\x05\x04\x0A\x1F", 4));
        // The first header is complete; the other four each break it in one way. Months 13 and 0
        // lie just outside both ends of 1..12, one file lacks the section line and one lacks the
        // month.
        test::WriteBytes(in / "header.ini", "[Header]\nMonth=12\nYear=25\n");
        test::WriteBytes(in / "plain.ini", "Month=12\nYear=25\n");
        test::WriteBytes(in / "month13.ini", "[Header]\nMonth=13\n");
        test::WriteBytes(in / "month0.ini", "[Header]\nMonth=0\n");
        test::WriteBytes(in / "nomonth.ini", "[Header]\nYear=25\n");
    }

    // Resets the state a row can touch, then runs its command. The order matters: the output
    // folder must be empty before `plant` fills it, and the settings must be in place before the
    // program starts.
    CliResult Run(const Row& row) const {
        // Clears what earlier rows planted too. A symbolic link is removed itself and not
        // followed, and removing a read-only file needs write permission on its folder, not on the
        // file.
        fs::remove_all(out);
        fs::create_directories(out);
        // Most rows leave this empty, and calling an empty std::function throws.
        if (row.plant)
            row.plant(out);
        const fs::path settings = config / "Tarvio User Software" / "QorbelTarvio.ini";
        fs::remove_all(config);
        // With a null language neither the folder nor the file is made, so settings left by the
        // row before cannot leak in. "99" gives a file that reads "[Options]", then "Language=99".
        if (row.settingsLanguage) {
            fs::create_directories(settings.parent_path());
            test::WriteBytes(settings,
                             std::string("[Options]\nLanguage=") + row.settingsLanguage + "\n");
        }
        std::vector<std::string> words = {"--data", data.string()};
        words.insert(words.end(), row.words.begin(), row.words.end());
        // The first variable points the program at this row's settings. LC_ALL=C keeps system
        // error texts such as "Permission denied" in the wording the rows expect, whatever the
        // machine's locale.
        return test::RunCli(words, {"XDG_CONFIG_HOME=" + config.string(), "LC_ALL=C"});
    }

    // Looks at direct entries only and takes each name in its native bytes, so names that are not
    // UTF-8 compare byte for byte. The set makes the unspecified order of directory_iterator
    // irrelevant.
    std::set<std::string> Written() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(out))
            names.insert(entry.path().filename().native());
        return names;
    }

    // These three spell a path once for both the argument and the expected message, so a message
    // must repeat the path exactly as it was given.
    std::string In(const std::string& name) const { return (in / name).string(); }
    std::string Out(const std::string& name) const { return (out / name).string(); }
    std::string Data(const std::string& name) const { return (data / name).string(); }

    // Must stay above the paths: members are initialised in the order they are declared, and each
    // path starts from this folder.
    test::ScratchFolder scratch;
    fs::path data = scratch / "data";
    fs::path in = scratch / "in";
    fs::path out = scratch / "out";
    fs::path config = scratch / "config";
};

// All rows share one fixture, so SetUp runs once and Run does the cleaning between them. The
// checks are EXPECT, so a failing row does not hide the ones after it.
TEST_F(FileMessages, NameTheFileAndWhyAndWriteNothingOnFailure) {
    const std::string noFolder = ": No such file or directory";
    const std::string decode = "decode";
    const std::vector<Row> rows = {
        // Files written.
        {nullptr, {"new-project", Out("new.proj")}, 0, "", {"new.proj"}},
        {nullptr,
         {"new-project", Out("missing/new.proj")},
         1,
         "tarvio-cli: cannot write " + Out("missing/new.proj") + noFolder,
         {}},
        {nullptr,
         {"new-project", Out("loop.proj")},
         1,
         "tarvio-cli: cannot write " + Out("loop.proj") + ": Too many levels of symbolic links",
         {"loop.proj"},
         [](const fs::path& o) { fs::create_symlink("loop.proj", o / "loop.proj"); }},
        {nullptr,
         {"project-copy", In("school.proj"), Out("folder.proj")},
         1,
         "tarvio-cli: cannot write " + Out("folder.proj") + ": Is a directory",
         {"folder.proj"},
         [](const fs::path& o) { fs::create_directory(o / "folder.proj"); }},
        {nullptr,
         {"record-copy", In("night.reco"), Out("locked.reco")},
         1,
         "tarvio-cli: cannot write " + Out("locked.reco") + ": Permission denied",
         {"locked.reco"},
         [](const fs::path& o) {
             test::WriteBytes(o / "locked.reco", "old");
             // Replaces the permission bits, leaving the owner's read bit alone. The row needs an
             // ordinary user, since root may write to the file regardless.
             fs::permissions(o / "locked.reco", fs::perms::owner_read);
         }},
        {nullptr,
         {"report", In("school.proj"), "--output", Out("missing/r.txt")},
         1,
         "tarvio-cli: cannot write " + Out("missing/r.txt") + noFolder,
         {}},
        {nullptr,
         {"report", In("school.proj"), "--pdf", Out("missing/r.pdf")},
         1,
         "tarvio-cli: cannot write " + Out("missing/r.pdf") + noFolder,
         {}},
        {nullptr, {"record-report", In("night.reco"), "--pdf", Out("r.pdf")}, 0, "", {"r.pdf"}},
        // Export names that are no UTF-8 name the file they spell.
        {nullptr,
         {"export", In("school.proj"), "--format", "csv", "--output", Out("\xC9t\xE9")},
         0,
         "",
         {"\xC9t\xE9.csv"}},
        {nullptr,
         {"record-export", In("night.reco"), "--format", "xls", "--output", Out("Nacht \xFC")},
         0,
         "",
         {"Nacht \xFC.xls"}},
        {nullptr,
         {"quick-export", In("risers.qrec"), "--format", "html", "--output", Out("Str\xE4nge")},
         0,
         "",
         {"Str\xE4nge.htm"}},
        // The language: one of the settings gives way to English, one asked for fails.
        {"99",
         {"translate", "Project saved"},
         0,
         "tarvio-cli: language 99 is not listed in " + Data("language/messages.ini") +
             "; English is used",
         {}},
        {"1",
         {"export", In("school.proj"), "--format", "csv", "--output", Out("list")},
         0,
         "tarvio-cli: cannot read the language file " + Data("language/messages_de.txt") +
             "; English is used",
         {"list.csv"}},
        {"99", {"--language", "0", "translate", "Project saved"}, 0, "", {}},
        {nullptr,
         {"--language", "1", "translate", "Project saved"},
         1,
         "tarvio-cli: cannot read the language file " + Data("language/messages_de.txt"),
         {}},
        {nullptr,
         {"--language", "99", "export", In("school.proj"), "--format", "csv", "--output",
          Out("list")},
         1,
         "tarvio-cli: language 99 is not listed in " + Data("language/messages.ini"),
         {}},
        // Makers: one the list does not have, one it has without a folder.
        {nullptr,
         {"types", "Nobody"},
         1,
         "tarvio-cli: the maker list " + Data("Valves/manflist.xml") + " has no maker Nobody",
         {}},
        {nullptr, {"types", "Velmora"}, 0, "", {}},
        // Decode headers.
        {nullptr,
         {decode, In("image.bin"), "--header", In("header.ini"), "--output", Out("d")},
         0,
         "",
         {"d.reco"}},
        {nullptr,
         {decode, In("image.bin"), "--header", In("plain.ini"), "--output", Out("d")},
         1,
         "tarvio-cli: " + In("plain.ini") + " has no [Header] section",
         {}},
        {nullptr,
         {decode, In("image.bin"), "--header", In("month13.ini"), "--output", Out("d")},
         1,
         "tarvio-cli: " + In("month13.ini") + ": Month '13' is not an integer 1..12",
         {}},
        {nullptr,
         {decode, In("image.bin"), "--header", In("month0.ini"), "--output", Out("d")},
         1,
         "tarvio-cli: " + In("month0.ini") + ": Month '0' is not an integer 1..12",
         {}},
        {nullptr,
         {decode, In("image.bin"), "--header", In("nomonth.ini"), "--output", Out("d")},
         1,
         "tarvio-cli: " + In("nomonth.ini") + ": Month is missing",
         {}},
    };
    for (const Row& row : rows) {
        std::string line;
        // Spells the command out for the failure text, as the rows have no names of their own.
        for (const std::string& word : row.words)
            line += " " + word;
        const CliResult result = Run(row);
        EXPECT_EQ(result.status, row.status) << line << "\n" << result.err;
        // With no line feed `end` is npos and substr returns the whole text. Silent success thus
        // gives "", which is what the rows with status 0 and no notice expect.
        const size_t end = result.err.find('\n');
        EXPECT_EQ(result.err.substr(0, end), row.firstError) << line;
        // Said once: nothing follows the first line.
        if (end != std::string::npos) {
            // `end` is an index, so one more is the length up to and including the line feed. For
            // "ab\n" it is 2 and the size is 3; a second line would make the size larger.
            EXPECT_EQ(end + 1, result.err.size()) << line << "\n" << result.err;
        }
        EXPECT_EQ(Written(), row.written) << line;
    }
}

} // namespace
} // namespace tarvio
