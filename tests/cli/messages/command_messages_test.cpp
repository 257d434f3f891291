// What tarvio-cli says and writes for a command line, one table of lines: the files it writes
// and fails to write, the files it cannot read (of another kind, cut short, with an error in
// their content), the language it loads, the makers it lists, the headers it decodes and the
// usage it is given wrong. Each message names the file and why, says it once, and a failure
// writes nothing.
#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "support/cli_run.h"
#include "support/pdf_file.h"
#include "support/quick_record_writer.h"
#include "support/small_documents.h"
#include "support/test_folders.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

const std::string kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

// One command line as a user types it (blanks and single quotes split it as a shell does), "F/"
// standing for the folder of the inputs; the status the program ends with; the first line of its
// standard error, without the line feed, "F/" again for the folder; the names the line adds to
// the folder.
struct CommandLine {
    std::string line;
    int status;
    std::string firstError;
    std::set<std::string> written = {};
    // What the folder holds besides for this line alone; it goes with what the line wrote.
    std::function<void(const fs::path& folder)> plant = {};
    // How standard output begins, when the line says.
    std::string outBegins = {};
};

void PrintTo(const CommandLine& c, std::ostream* out) {
    *out << c.line;
}

// Every occurrence of "F/" made the folder's path.
std::string InFolder(std::string text, const fs::path& folder) {
    const std::string path = folder.string() + "/";
    for (size_t at = text.find("F/"); at != std::string::npos;
         at = text.find("F/", at + path.size()))
        text.replace(at, 2, path);
    return text;
}

// A settings file whose language is the one given.
std::function<void(const fs::path&)> SettingsLanguage(const std::string& language) {
    return [language](const fs::path& folder) {
        const fs::path settings = folder / "config" / "Tarvio User Software" / "QorbelTarvio.ini";
        fs::create_directories(settings.parent_path());
        test::WriteBytes(settings, "[Options]\nLanguage=" + language + "\n");
    };
}

// The first bytes of a file written by the program, cut inside the element that `mark` opens
// for the `nth` time, as a copy that stopped half-way leaves it.
void WriteCut(const fs::path& from, const fs::path& to, const std::string& mark, int nth) {
    const std::string whole = test::ReadBytes(from);
    size_t at = 0;
    for (int i = 0; i < nth; ++i)
        at = whole.find(test::Utf16Le(mark, false), at + 2);
    test::WriteBytes(to, whole.substr(0, at + 2 * mark.size() + 6));
}

void WriteDocument(const fs::path& file, const std::string& body) {
    test::WriteBytes(file, test::Utf16Le(kDeclaration + body));
}

// The inputs of every line: whole documents of each kind, documents cut short, spoilt or from
// elsewhere, memory images with their headers; a program folder whose German file is missing,
// whose maker Velmora has no folder and whose valve document Brennvik/Broken.xml holds an error.
// No settings file unless a line plants one.
class CommandMessages : public testing::TestWithParam<CommandLine> {
protected:
    // Made by the first line's set-up, so that a failure to make them fails that line.
    void SetUp() override {
        if (!folder_) {
            folder_ = new test::ScratchFolder;
            WriteInputs(folder_->Path());
        }
        ASSERT_TRUE(fs::exists(folder_->Path() / "nomonth.ini")) << "the inputs were not made";
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    static void WriteInputs(const fs::path& f) {
        fs::create_directories(f / "data");
        for (const char* part : {"new.proj", "Valves", "language"})
            fs::copy(test::BuiltProgramFolder() / part, f / "data" / part,
                     fs::copy_options::recursive);
        fs::remove(f / "data" / "language" / "messages_de.txt");
        fs::remove_all(f / "data" / "Valves" / "Velmora");
        WriteDocument(f / "data" / "Valves" / "Brennvik" / "Broken.xml",
                      "<Valve>\n\t<Name>Half</Name>\n\t<Type>six</Type>\n</Valve>\n");

        test::WriteSmallDocuments(f);
        WriteCut(f / "school.proj", f / "cut.proj", "<Branch>", 2);
        WriteDocument(f / "blank.proj", "\n<Project>\n\t<Name>x</Name>\n</Project>\n");
        WriteDocument(f / "minus.proj", "<Project>\n\t<Name>x</Name>\n"
                                        "\t<Branch_Count>-1</Branch_Count>\n</Project>\n");
        WriteDocument(f / "tab.proj", "<Project>\n\t<Name>North\twing</Name>\n"
                                      "\t<Branch_Count>0</Branch_Count>\n</Project>\n");

        RecordModel record;
        record.RecordCount = 20;
        record.Valve = {u"Brennvik", u"Broken.xml", 3, false, 0};
        for (int i = 0; i < 20; ++i)
            record.RecordSet[static_cast<size_t>(i)] = {u"7.3.2014", u"10:00:00", u"1000", u"300",
                                                        u"20"};
        ASSERT_TRUE(WriteRecordFile(f / "day.reco", record));
        WriteCut(f / "day.reco", f / "cut.reco", "<Measure>", 12);
        WriteDocument(f / "tab.reco",
                      "<Record>\n\t<Place>Boiler\r\nroom</Place>\n\t<Options>1</Options>\n"
                      "</Record>\n");
        WriteDocument(f / "options7x.reco", "<Record>\n\t<Options>7x</Options>\n</Record>\n");
        test::WriteBytes(f / "plain.reco", "not a document");

        ASSERT_TRUE(test::WriteQuickRecords(f / "day.qrec", test::QuickReadings(10)));
        WriteCut(f / "day.qrec", f / "cut.qrec", "<Flow>", 4);
        test::WriteBytes(f / "plain.qrec", "not a document");

        // One sample of time only.
        test::WriteBytes(f / "image.bin",
                         std::string(4760, '\0') + std::string("\x05\x04\x0A\x1F", 4));
        test::WriteBytes(f / "header.ini", "[Header]\nMonth=12\nYear=25\n");
        test::WriteBytes(f / "plain.ini", "Month=12\nYear=25\n");
        test::WriteBytes(f / "month13.ini", "[Header]\nMonth=13\n");
        test::WriteBytes(f / "month0.ini", "[Header]\nMonth=0\n");
        test::WriteBytes(f / "nomonth.ini", "[Header]\nYear=25\n");
    }

    static std::set<std::string> Entries() {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_->Path()))
            names.insert(entry.path().filename().native());
        return names;
    }

    static test::ScratchFolder* folder_;
};

test::ScratchFolder* CommandMessages::folder_ = nullptr;

// The line as this build ends it: one without PDF printing refuses each --pdf that the usage
// allows, and writes nothing.
CommandLine InThisBuild(const CommandLine& c) {
    if (test::kPrintsPdf || c.status == 2 || c.line.find("--pdf") == std::string::npos)
        return c;
    CommandLine refused = c;
    refused.status = 2;
    refused.firstError = "PDF output is not available in this build";
    refused.written = {};
    refused.outBegins = {};
    return refused;
}

// A failure is said once: nothing follows its first line, but the usage after wrong usage.
TEST_P(CommandMessages, NameTheFileAndWhyOnceAndWriteOnlyWhatWasRead) {
    const CommandLine& given = GetParam();
    const CommandLine c = InThisBuild(given);
    const fs::path& f = folder_->Path();
    const std::set<std::string> inputs = Entries();
    if (c.plant)
        c.plant(f);
    const std::set<std::string> planted = Entries();

    std::vector<std::string> words = {"--data", (f / "data").string()};
    for (const std::string& word : test::ShellWords(c.line))
        words.push_back(InFolder(word, f));
    const test::CliResult result =
        test::RunCli(words, {"XDG_CONFIG_HOME=" + (f / "config").string(), "LC_ALL=C"});

    EXPECT_EQ(result.status, c.status) << result.err;
    const size_t end = std::min(result.err.find('\n'), result.err.size());
    EXPECT_EQ(result.err.substr(0, end), InFolder(c.firstError, f));
    const std::string rest = result.err.substr(std::min(end + 1, result.err.size()));
    if (given.status == 2) { // wrong usage
        EXPECT_TRUE(rest.starts_with("usage: tarvio-cli ")) << result.err;
    } else {
        EXPECT_EQ(rest, "") << result.err;
    }
    if (c.status != 0) {
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(result.out.substr(0, c.outBegins.size()), c.outBegins);
    std::set<std::string> written = {};
    for (const std::string& name : Entries()) {
        if (!planted.count(name))
            written.insert(name);
        if (!inputs.count(name))
            fs::remove_all(f / name);
    }
    EXPECT_EQ(written, c.written);
}

const std::string kNoFolder = ": No such file or directory";

// The beginnings of the files as the writers make them.
const std::string kUtf16Document = "\xFF\xFE<\0?\0x\0m\0l\0";
const std::string kXlsHead("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00\x42\x00\x02\x00"
                           "\xE4\x04",
                           18);

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandMessages,
    testing::Values(
        // Files written, and files that cannot be written: named with the system's reason.
        CommandLine{"new-project F/new.proj", 0, "", {"new.proj"}},
        CommandLine{"new-project F/missing/new.proj", 1,
                    "tarvio-cli: cannot write F/missing/new.proj" + kNoFolder},
        CommandLine{"new-project F/loop.proj",
                    1,
                    "tarvio-cli: cannot write F/loop.proj: Too many levels of symbolic links",
                    {},
                    [](const fs::path& f) { fs::create_symlink("loop.proj", f / "loop.proj"); }},
        CommandLine{"project-copy F/school.proj F/folder.proj",
                    1,
                    "tarvio-cli: cannot write F/folder.proj: Is a directory",
                    {},
                    [](const fs::path& f) { fs::create_directory(f / "folder.proj"); }},
        CommandLine{"record-copy F/night.reco F/locked.reco",
                    1,
                    "tarvio-cli: cannot write F/locked.reco: Permission denied",
                    {},
                    [](const fs::path& f) {
                        test::WriteBytes(f / "locked.reco", "old");
                        fs::permissions(f / "locked.reco", fs::perms::owner_read);
                    }},
        CommandLine{"record-copy F/night.reco 'F/no folder/out'", 1,
                    "tarvio-cli: cannot write F/no folder/out.reco" + kNoFolder},
        CommandLine{"report F/school.proj --output F/missing/r.txt", 1,
                    "tarvio-cli: cannot write F/missing/r.txt" + kNoFolder},
        CommandLine{"report F/school.proj --pdf F/missing/r.pdf", 1,
                    "tarvio-cli: cannot write F/missing/r.pdf" + kNoFolder},
        CommandLine{"record-report F/night.reco --pdf F/r.pdf", 0, "", {"r.pdf"}},
        CommandLine{"balance-report F/school.proj --pdf F/b.pdf", 0, "", {"b.pdf"}},
        CommandLine{"record-report F/night.reco --output 'F/no folder/out.txt'", 1,
                    "tarvio-cli: cannot write F/no folder/out.txt" + kNoFolder},
        // An export's name is named with the extension the writer adds.
        CommandLine{"export F/school.proj --format csv --output F/missing/list", 1,
                    "tarvio-cli: cannot write F/missing/list.csv" + kNoFolder},
        CommandLine{"record-export F/night.reco --format csv --output 'F/no folder/out'", 1,
                    "tarvio-cli: cannot write F/no folder/out.csv" + kNoFolder},
        CommandLine{"quick-export F/risers.qrec --format csv --output 'F/no folder/out'", 1,
                    "tarvio-cli: cannot write F/no folder/out.csv" + kNoFolder},
        // Export names that are no UTF-8 name the file they spell.
        CommandLine{
            "export F/school.proj --format csv --output 'F/\xC9t\xE9'", 0, "", {"\xC9t\xE9.csv"}},
        CommandLine{"record-export F/night.reco --format xls --output 'F/Nacht \xFC'",
                    0,
                    "",
                    {"Nacht \xFC.xls"}},
        CommandLine{"quick-export F/risers.qrec --format html --output 'F/Str\xE4nge'",
                    0,
                    "",
                    {"Str\xE4nge.htm"}},
        // The language: one of the settings gives way to English, one asked for fails.
        CommandLine{"translate 'Project saved'",
                    0,
                    "tarvio-cli: language 99 is not listed in F/data/language/messages.ini; "
                    "English is used",
                    {},
                    SettingsLanguage("99")},
        CommandLine{"export F/school.proj --format csv --output F/list",
                    0,
                    "tarvio-cli: cannot read the language file F/data/language/messages_de.txt; "
                    "English is used",
                    {"list.csv"},
                    SettingsLanguage("1")},
        CommandLine{"--language 0 translate 'Project saved'", 0, "", {}, SettingsLanguage("99")},
        CommandLine{"--language 1 translate 'Project saved'", 1,
                    "tarvio-cli: cannot read the language file F/data/language/messages_de.txt"},
        CommandLine{"--language 99 export F/school.proj --format csv --output F/list", 1,
                    "tarvio-cli: language 99 is not listed in F/data/language/messages.ini"},
        // Makers: one the list does not have, one it has without a folder.
        CommandLine{"types Nobody", 1,
                    "tarvio-cli: the maker list F/data/Valves/manflist.xml has no maker Nobody"},
        CommandLine{"types Velmora", 0, ""},
        // Decode headers.
        CommandLine{"decode F/image.bin --header F/header.ini --output F/d", 0, "", {"d.reco"}},
        CommandLine{"decode F/image.bin --header F/plain.ini --output F/d", 1,
                    "tarvio-cli: F/plain.ini has no [Header] section"},
        CommandLine{"decode F/image.bin --header F/month13.ini --output F/d", 1,
                    "tarvio-cli: F/month13.ini: Month '13' is not an integer 1..12"},
        CommandLine{"decode F/image.bin --header F/month0.ini --output F/d", 1,
                    "tarvio-cli: F/month0.ini: Month '0' is not an integer 1..12"},
        CommandLine{"decode F/image.bin --header F/nomonth.ini --output F/d", 1,
                    "tarvio-cli: F/nomonth.ini: Month is missing"},
        // A file that is not there, no document or a folder cannot be read.
        CommandLine{"report F/missing.proj --output F/r.txt", 1,
                    "tarvio-cli: cannot read F/missing.proj"},
        CommandLine{"record-copy F/missing.reco F/out.reco", 1,
                    "tarvio-cli: cannot read F/missing.reco"},
        CommandLine{"record-copy F/plain.reco F/out.reco", 1,
                    "tarvio-cli: cannot read F/plain.reco"},
        CommandLine{"record-export F/missing.reco --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/missing.reco"},
        CommandLine{"record-report F/missing.reco", 1, "tarvio-cli: cannot read F/missing.reco"},
        CommandLine{"quick-export F/missing.qrec --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/missing.qrec"},
        CommandLine{"quick-export F/plain.qrec --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/plain.qrec"},
        CommandLine{"quick-export F/data --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/data"},
        // Nor can a file of another kind.
        CommandLine{"tree F/day.reco", 1, "tarvio-cli: cannot read F/day.reco"},
        CommandLine{"project-copy F/day.qrec F/out.proj", 1, "tarvio-cli: cannot read F/day.qrec"},
        CommandLine{"export F/day.reco --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/day.reco"},
        CommandLine{"record-copy F/school.proj F/out.reco", 1,
                    "tarvio-cli: cannot read F/school.proj"},
        CommandLine{"record-export F/day.qrec --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/day.qrec"},
        CommandLine{"quick-export F/school.proj --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/school.proj"},
        CommandLine{"quick-export F/day.reco --format csv --output F/out", 1,
                    "tarvio-cli: cannot read F/day.reco"},
        // Nor one whose root never opens.
        CommandLine{"report F/blank.proj --output F/out.txt", 1,
                    "tarvio-cli: cannot read F/blank.proj"},
        // A file cut short is an error of every command that reads it.
        CommandLine{"project-copy F/cut.proj F/out.proj", 1,
                    "tarvio-cli: the file ends before its end: F/cut.proj"},
        CommandLine{"tree F/cut.proj", 1, "tarvio-cli: the file ends before its end: F/cut.proj"},
        CommandLine{"advise F/cut.proj", 1, "tarvio-cli: the file ends before its end: F/cut.proj"},
        CommandLine{"export F/cut.proj --format xls --output F/out", 1,
                    "tarvio-cli: the file ends before its end: F/cut.proj"},
        CommandLine{"report F/cut.proj --output F/out.txt", 1,
                    "tarvio-cli: the file ends before its end: F/cut.proj"},
        CommandLine{"record-copy F/cut.reco F/out.reco", 1,
                    "tarvio-cli: the file ends before its end: F/cut.reco"},
        CommandLine{"record-export F/cut.reco --format html --output F/out", 1,
                    "tarvio-cli: the file ends before its end: F/cut.reco"},
        CommandLine{"record-report F/cut.reco --output F/out.txt", 1,
                    "tarvio-cli: the file ends before its end: F/cut.reco"},
        CommandLine{"quick-export F/cut.qrec --format csv --output F/out", 1,
                    "tarvio-cli: the file ends before its end: F/cut.qrec"},
        // An error of the content names its file, line and element.
        CommandLine{"project-copy F/minus.proj F/out.proj", 1,
                    "Count below 0 (F/minus.proj, line 4: <Branch_Count>)"},
        CommandLine{"record-copy F/options7x.reco F/out.reco", 1,
                    "'7x' is not a valid integer value (F/options7x.reco, line 3: <Options>)"},
        CommandLine{"record-report F/options7x.reco", 1,
                    "'7x' is not a valid integer value (F/options7x.reco, line 3: <Options>)"},
        // A valve document that holds an error: the record is read with a valve that cannot
        // be loaded and written, then the error is given.
        CommandLine{"record-copy F/day.reco F/out.reco",
                    1,
                    "'six' is not a valid integer value (F/data/Valves/Brennvik/Broken.xml, "
                    "line 4: <Type>)",
                    {"out.reco"}},
        // TABs and line ends in texts are blanks, and the files read whole.
        CommandLine{"project-copy F/tab.proj F/out.proj", 0, "", {"out.proj"}},
        CommandLine{"record-copy F/tab.reco F/out.reco", 0, "", {"out.reco"}},
        // Wrong usage: the reason, then the usage; nothing is read or written.
        CommandLine{"export F/school.proj --format xls", 2,
                    "tarvio-cli: export needs --output OUT"},
        CommandLine{"export F/school.proj --output F/out", 2,
                    "tarvio-cli: --format takes xls, html, csv, xlsx or csv-utf8"},
        CommandLine{"export F/school.proj --format pdf --output F/out", 2,
                    "tarvio-cli: --format takes xls, html, csv, xlsx or csv-utf8"},
        CommandLine{"export F/school.proj --format xls --output ''", 2,
                    "tarvio-cli: --output takes a file"},
        CommandLine{"export --format xls --output F/out", 2, "tarvio-cli: missing argument"},
        CommandLine{"export F/school.proj F/school.proj --format csv", 2,
                    "tarvio-cli: too many arguments"},
        CommandLine{"report F/school.proj --pdf ''", 2, "tarvio-cli: --pdf takes a file"},
        CommandLine{"report F/school.proj --page 2", 2, "tarvio-cli: unknown option --page"},
        CommandLine{"report", 2, "tarvio-cli: missing argument"},
        CommandLine{"record-copy F/night.reco", 2, "tarvio-cli: missing argument"},
        CommandLine{"record-copy F/night.reco F/a F/b", 2, "tarvio-cli: too many arguments"},
        CommandLine{"record-copy F/night.reco F/a --format csv", 2,
                    "tarvio-cli: unknown option --format"},
        CommandLine{"record-export F/night.reco --format pdf --output F/x", 2,
                    "tarvio-cli: --format takes xls, html, csv, xlsx or csv-utf8"},
        CommandLine{"record-export F/night.reco --format csv", 2,
                    "tarvio-cli: record-export needs --output OUT"},
        CommandLine{"record-export --format csv --output F/x", 2, "tarvio-cli: missing argument"},
        CommandLine{"record-report F/night.reco --pdf ''", 2, "tarvio-cli: --pdf takes a file"},
        CommandLine{"record-report F/night.reco F/night.reco", 2, "tarvio-cli: too many arguments"},
        CommandLine{"quick-export F/risers.qrec --format csv", 2,
                    "tarvio-cli: quick-export needs --output OUT"},
        CommandLine{"quick-export F/risers.qrec --format pdf --output F/a", 2,
                    "tarvio-cli: --format takes xls, html, csv, xlsx or csv-utf8"},
        CommandLine{"quick-export --format csv --output F/a", 2, "tarvio-cli: missing argument"},
        CommandLine{"quick-export F/risers.qrec --format csv --output F/a F/b", 2,
                    "tarvio-cli: too many arguments"},
        CommandLine{"quick-export F/risers.qrec --format csv --output F/a --pdf F/b", 2,
                    "tarvio-cli: unknown option --pdf"},
        // "-" for a file written is standard output, for every command that writes one.
        CommandLine{"export F/school.proj --format xls --output -", 0, "", {}, {}, kXlsHead},
        CommandLine{"export F/school.proj --format csv-utf8 --output -",
                    0,
                    "",
                    {},
                    {},
                    "\xEF\xBB\xBFProject name,"},
        CommandLine{
            "record-export F/night.reco --format xlsx --output -", 0, "", {}, {}, "PK\x03\x04"},
        CommandLine{"quick-export F/risers.qrec --format html --output -",
                    0,
                    "",
                    {},
                    {},
                    "\xFF\xFE<\0h\0t\0m\0l\0>\0"},
        CommandLine{"report F/school.proj --output -", 0, "", {}, {}, " \n \n \nProject"},
        CommandLine{"report F/school.proj --pdf - --output F/r.txt", 0, "", {"r.txt"}, {}, "%PDF-"},
        CommandLine{"record-report F/night.reco --pdf -", 0, "", {}, {}, "%PDF-"},
        CommandLine{"new-project -", 0, "", {}, {}, kUtf16Document},
        CommandLine{"project-copy F/school.proj -", 0, "", {}, {}, kUtf16Document},
        CommandLine{"record-copy F/night.reco -", 0, "", {}, {}, kUtf16Document},
        CommandLine{
            "decode F/image.bin --header F/header.ini --output -", 0, "", {}, {}, kUtf16Document},
        CommandLine{"report F/school.proj --output - --pdf -", 2,
                    "tarvio-cli: --output - and --pdf - would both write to standard output"},
        // Help: the program's usage, or one command's, on standard output with status 0.
        CommandLine{"-h", 0, "", {}, {}, "usage: tarvio-cli [OPTIONS] COMMAND [ARGS]\n"},
        CommandLine{"--help", 0, "", {}, {}, "usage: tarvio-cli [OPTIONS] COMMAND [ARGS]\n"},
        CommandLine{"help", 0, "", {}, {}, "usage: tarvio-cli [OPTIONS] COMMAND [ARGS]\n"},
        CommandLine{"help export",
                    0,
                    "",
                    {},
                    {},
                    "usage: tarvio-cli [OPTIONS] export FILE.proj --format "
                    "xls|html|csv|xlsx|csv-utf8 --output OUT\n"},
        CommandLine{"export --help", 0, "", {}, {}, "usage: tarvio-cli [OPTIONS] export FILE.proj"},
        CommandLine{"decode -h", 0, "", {}, {}, "usage: tarvio-cli [OPTIONS] decode IMAGE.bin"},
        CommandLine{"--language 1 report F/school.proj --output F/r.txt --help",
                    0,
                    "",
                    {},
                    {},
                    "usage: tarvio-cli [OPTIONS] report FILE.proj"},
        CommandLine{"help nothing", 2, "tarvio-cli: unknown command nothing"},
        CommandLine{"nothing --help", 2, "tarvio-cli: unknown command nothing"},
        CommandLine{"help export report", 2, "tarvio-cli: too many arguments"},
        // After --, -h is a word like any other.
        CommandLine{"translate -- -h", 0, "", {}, {}, "-h\n"}),
    [](const testing::TestParamInfo<CommandLine>& test) {
        std::string name = test.param.line;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace tarvio
