// Every command that reads a project, record or quick record file, given a file of another kind,
// one cut short, one with an error in its content, or one whose texts hold TABs and line ends.
#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "support/cli_run.h"
#include "support/quick_record_writer.h"
#include "support/test_folders.h"

#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

const std::string kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

struct ReadCase {
    const char* line; // F/ stands for the folder of the files
    int status;
    const char* error; // the first line of standard error, F/ again for the folder
    std::set<std::string> written;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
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

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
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

// The inputs every case reads: whole files of each kind, and files cut short, spoilt or from
// elsewhere; a program folder whose valve document BV-S DN15 holds an error.
class DocumentReadErrors : public testing::TestWithParam<ReadCase> {
protected:
    static void SetUpTestSuite() {
        folder_ = new test::ScratchFolder;
        const fs::path& f = folder_->Path();
        TProject project;
        project.Name = u"School";
        project.Branch_Count = 3;
        for (int i = 1; i <= 3; ++i)
            project.Branches[i].Name = u"Riser " + FromUtf8(std::to_string(i));
        ASSERT_TRUE(WriteProject(f / "school.proj", project));
        WriteCut(f / "school.proj", f / "cut.proj", "<Branch>", 3);
        test::WriteBytes(
            f / "blank.proj",
            test::Utf16Le(kDeclaration + "\n<Project>\n\t<Name>x</Name>\n</Project>\n"));
        test::WriteBytes(f / "minus.proj",
                         test::Utf16Le(kDeclaration + "<Project>\n\t<Name>x</Name>\n"
                                                      "\t<Branch_Count>-1</Branch_Count>\n"
                                                      "</Project>\n"));
        test::WriteBytes(f / "tab.proj",
                         test::Utf16Le(kDeclaration + "<Project>\n\t<Name>North\twing</Name>\n"
                                                      "\t<Branch_Count>0</Branch_Count>\n"
                                                      "</Project>\n"));

        RecordModel record;
        record.RecordCount = 20;
        record.Valve = {u"Brennvik", u"BV-S DN15.xml", 3, false, 0};
        for (int i = 0; i < 20; ++i)
            record.RecordSet[static_cast<size_t>(i)] = {u"7.3.2014", u"10:00:00", u"1000", u"300",
                                                        u"20"};
        ASSERT_TRUE(WriteRecordFile(f / "day.reco", record));
        WriteCut(f / "day.reco", f / "cut.reco", "<Measure>", 12);
        test::WriteBytes(f / "tab.reco",
                         test::Utf16Le(kDeclaration + "<Record>\n\t<Place>Boiler\r\nroom</Place>\n"
                                                      "\t<Options>1</Options>\n</Record>\n"));

        ASSERT_TRUE(test::WriteQuickRecords(f / "day.qrec", test::QuickReadings(10)));
        WriteCut(f / "day.qrec", f / "cut.qrec", "<Flow>", 4);

        fs::copy(test::BuiltProgramFolder(), f / "data", fs::copy_options::recursive);
        test::WriteBytes(f / "data" / "Valves" / "Brennvik" / "BV-S DN15.xml",
                         test::Utf16Le(kDeclaration + "<Valve>\n\t<Name>Half</Name>\n"
                                                      "\t<Type>six</Type>\n</Valve>\n"));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    static std::set<std::string> Entries() {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_->Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    static test::ScratchFolder* folder_;
};

test::ScratchFolder* DocumentReadErrors::folder_ = nullptr;

TEST_P(DocumentReadErrors, SayWhatTheFileIsAndWriteOnlyWhatWasRead) {
    const fs::path& f = folder_->Path();
    const std::set<std::string> before = Entries();
    std::vector<std::string> words = test::ShellWords(GetParam().line);
    for (std::string& word : words)
        word = InFolder(word, f);
    words.insert(words.begin(), {"--data", (f / "data").string()});
    const test::CliResult result =
        test::RunCli(words, {"XDG_CONFIG_HOME=" + (f / "settings").string()});
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    EXPECT_EQ(FirstLine(result.err), InFolder(GetParam().error, f));
    std::set<std::string> written;
    for (const std::string& name : Entries())
        if (!before.count(name))
            written.insert(name);
    EXPECT_EQ(written, GetParam().written);
    for (const std::string& name : written)
        fs::remove(f / name);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DocumentReadErrors,
    testing::Values(
        // A file of another kind cannot be read.
        ReadCase{"tree F/day.reco", 1, "tarvio-cli: cannot read F/day.reco", {}},
        ReadCase{"project-copy F/day.qrec F/out.proj", 1, "tarvio-cli: cannot read F/day.qrec", {}},
        ReadCase{"export F/day.reco --format csv --output F/out",
                 1,
                 "tarvio-cli: cannot read F/day.reco",
                 {}},
        ReadCase{
            "record-copy F/school.proj F/out.reco", 1, "tarvio-cli: cannot read F/school.proj", {}},
        ReadCase{"record-export F/day.qrec --format csv --output F/out",
                 1,
                 "tarvio-cli: cannot read F/day.qrec",
                 {}},
        ReadCase{"quick-export F/school.proj --format csv --output F/out",
                 1,
                 "tarvio-cli: cannot read F/school.proj",
                 {}},
        ReadCase{"quick-export F/day.reco --format csv --output F/out",
                 1,
                 "tarvio-cli: cannot read F/day.reco",
                 {}},
        // So does one whose root never opens.
        ReadCase{"report F/blank.proj --output F/out.txt",
                 1,
                 "tarvio-cli: cannot read F/blank.proj",
                 {}},
        // A file cut short is an error of every command that reads it.
        ReadCase{"project-copy F/cut.proj F/out.proj",
                 1,
                 "tarvio-cli: the file ends before its end: F/cut.proj",
                 {}},
        ReadCase{"tree F/cut.proj", 1, "tarvio-cli: the file ends before its end: F/cut.proj", {}},
        ReadCase{
            "advise F/cut.proj", 1, "tarvio-cli: the file ends before its end: F/cut.proj", {}},
        ReadCase{"export F/cut.proj --format xls --output F/out",
                 1,
                 "tarvio-cli: the file ends before its end: F/cut.proj",
                 {}},
        ReadCase{"report F/cut.proj --output F/out.txt",
                 1,
                 "tarvio-cli: the file ends before its end: F/cut.proj",
                 {}},
        ReadCase{"record-copy F/cut.reco F/out.reco",
                 1,
                 "tarvio-cli: the file ends before its end: F/cut.reco",
                 {}},
        ReadCase{"record-export F/cut.reco --format html --output F/out",
                 1,
                 "tarvio-cli: the file ends before its end: F/cut.reco",
                 {}},
        ReadCase{"record-report F/cut.reco --output F/out.txt",
                 1,
                 "tarvio-cli: the file ends before its end: F/cut.reco",
                 {}},
        ReadCase{"quick-export F/cut.qrec --format csv --output F/out",
                 1,
                 "tarvio-cli: the file ends before its end: F/cut.qrec",
                 {}},
        // An error of the content names its file, line and element.
        ReadCase{"project-copy F/minus.proj F/out.proj",
                 1,
                 "Count below 0 (F/minus.proj, line 4: <Branch_Count>)",
                 {}},
        // A valve document that holds an error: the record is read with a valve that cannot
        // be loaded and written, then the error is given.
        ReadCase{"record-copy F/day.reco F/out.reco",
                 1,
                 "'six' is not a valid integer value (F/data/Valves/Brennvik/BV-S DN15.xml, "
                 "line 4: <Type>)",
                 {"out.reco"}},
        // TABs and line ends in texts are blanks, and the files read whole.
        ReadCase{"project-copy F/tab.proj F/out.proj", 0, "", {"out.proj"}},
        ReadCase{"record-copy F/tab.reco F/out.reco", 0, "", {"out.reco"}}),
    [](const auto& test) {
        std::string name = test.param.line;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace tarvio
