/*
 * Checks how projects are written to and read from UTF-16 files, and how a new project is made
 * from the template new.proj. Most read tests start from Previous, a project with recognisable
 * values, so that a field the file should not touch shows up when it changes. ReadProject tells
 * whole, incomplete and unreadable files apart; an incomplete one changes the project only when
 * the caller asks for IncompleteFile::Take, and one with a bad value raises an Error and changes
 * nothing. The write tests compare bytes and make sure that a failed save keeps the old file.
 */
#include "core/common/error.h"
#include "core/common/program_folder.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/documents/failing_stream.h"
#include "core/documents/xml_save.h"
#include "core/project/project_file.h"
#include "support/document_read_print.h"
#include "support/document_source.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace tarvio {
namespace {

constexpr const char* kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

// The sample is kept as UTF-8 and turned into the UTF-16 bytes a project file has.
std::string SampleBytes() {
    return test::Utf16Le(test::ReadBytes(test::TestData("project/sample.proj.utf8")));
}

size_t FileCount(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Counts a text in UTF-16 bytes. The needle is made without a byte order mark, which would keep it
// from matching inside a file, and the search moves on by one character, 2 bytes, after a hit.
size_t Occurrences(const std::string& bytes, const std::string& utf8) {
    const std::string needle = test::Utf16Le(utf8, false);
    size_t count = 0;
    for (size_t at = bytes.find(needle); at != std::string::npos; at = bytes.find(needle, at + 2))
        ++count;
    return count;
}

// Lets a project be filled in and returned in a single expression.
TProject Written(std::function<void(TProject&)> fill) {
    TProject project;
    fill(project);
    return project;
}

// A project with every field set, and 100 branches.
TProject FullProject() {
    return Written([](TProject& project) {
        project.Name = u"Full <house> & \"yard\"";
        project.State = 4;
        project.Branch_Count = 100;
        project.Input_Pressure = 123456.75;
        project.Use_Main_Valve = true;
        // Slots 0 to 100 are filled, 101 in all, because the writer writes one branch more than
        // Branch_Count says.
        for (int32_t i = 0; i <= 100; ++i) {
            TBranch& slot = project.Branches[i];
            slot.Name = u"Branch " + FromUtf8(std::to_string(i)) + u" ž";
            slot.Manufacturer = u"Maker " + FromUtf8(std::to_string(i % 3));
            slot.Valve = u"type " + FromUtf8(std::to_string(i % 7)) + u".xml";
            // The fractions here and below are halves, quarters and eighths, which single
            // precision holds exactly. Slot 7, for example, gets 73.5 for Request_Flow, 1.75 for
            // Init_Presetting and 0.875 for Presetting. Other fractions would break the comparison
            // of whole projects after a read.
            slot.Request_Flow = i * 10.5;
            slot.Pressure = i * 1000;
            slot.Close_Pressure = 20000 + i;
            slot.Init_Presetting = i % 5 == 0 ? -1000 : i / 4.0;
            slot.Init_Flow = i * 0.25;
            slot.Presetting = i % 4 == 0 ? -1 : i / 8.0;
            slot.Flow = -i;
            slot.Date = i % 2 ? u"" : u"01.02.2024";
            slot.State = i % 9;
        }
    });
}

class ProjectFile : public testing::Test {
protected:
    // Writes the bytes as they are, so a test can also store cut, garbled or wrongly encoded
    // files. A second call with the same name replaces the file.
    std::filesystem::path File(const std::string& bytes, const std::string& name = "a.proj") {
        test::WriteBytes(folder / name, bytes);
        return folder / name;
    }
    std::filesystem::path Document(const std::string& body) {
        return File(test::Utf16Le(kDeclaration + body));
    }
    // Each call overwrites the same written.proj and returns its bytes, so the results of several
    // calls can be compared.
    std::string Write(TProject project) {
        EXPECT_TRUE(WriteProject(folder / "written.proj", project));
        return test::ReadBytes(folder / "written.proj");
    }

    test::ScratchFolder folder;
    // Fixes the locale for the length of each test, so that results do not hang on the settings of
    // the machine.
    test::ScopedLocale locale_{UserLocale{}};
};

TEST_F(ProjectFile, RoundTripsByteForByte) {
    // The three inputs are a stored file, a project with all slots in use and an empty one.
    // Reading and writing again must not change a byte of any of them.
    for (const std::string& bytes : {SampleBytes(), Write(FullProject()), Write(TProject{})}) {
        TProject read;
        ASSERT_EQ(ReadProject(File(bytes), read), DocumentRead::Whole);
        EXPECT_EQ(Write(read), bytes);
        // Written in memory, the same bytes, and no file.
        CXmlSave memory(CXmlSave::InMemory{});
        // The path is still passed to a save in memory, but no file may appear there.
        ASSERT_TRUE(WriteProject(memory, folder / "in memory.proj", read));
        EXPECT_EQ(memory.Bytes(), bytes);
        EXPECT_FALSE(std::filesystem::exists(folder / "in memory.proj"));
    }
}

TEST_F(ProjectFile, LineBreaksInTextsAreWrittenAsBlanks) {
    TProject typed = FullProject();
    typed.Name = u"North\twing";
    // Each of these characters becomes one blank of its own: the TAB gives one in front, CR and LF
    // give two in the middle and the last LF one at the end. They are not joined, which is why "
    // Riser  2 " is expected below.
    typed.Branches[1].Name = u"\tRiser\r\n2\n";
    typed.Branches[1].Date = u"01.02.2024\r";
    typed.Branches[2].Manufacturer = u"Maker\t";
    const std::string written = Write(typed);

    TProject read;
    ASSERT_EQ(ReadProject(File(written), read), DocumentRead::Whole);
    EXPECT_EQ(read.Name, u"North wing");
    EXPECT_EQ(read.Branches[1].Name, u" Riser  2 ");
    EXPECT_EQ(read.Branches[1].Date, u"01.02.2024 ");
    EXPECT_EQ(read.Branches[2].Manufacturer, u"Maker ");
    // Nothing after the texts is lost.
    EXPECT_EQ(read.Branch_Count, 100);
    EXPECT_EQ(read.Branches[1].Valve, typed.Branches[1].Valve);
    EXPECT_EQ(read.Branches[100], typed.Branches[100]);
    // The texts now hold blanks only, so a second write changes nothing more.
    EXPECT_EQ(Write(read), written);
}

TEST_F(ProjectFile, GivesEveryStoredFieldBack) {
    TProject full = FullProject();
    // The writer stores its own device and version, not those of the project, so these are what a
    // read gives back.
    full.Device = u"Tarvio";
    full.Version = u"15.0.0";
    TProject read;
    // FilePath and IsNew are not part of the file. They are set to unusual values before the read
    // to show that it leaves them alone.
    read.FilePath = u"kept";
    read.IsNew = true;
    ASSERT_EQ(ReadProject(File(Write(full)), read), DocumentRead::Whole);
    full.FilePath = u"kept";
    full.IsNew = true;
    EXPECT_EQ(read, full); // every value chosen exact in single precision
}

TEST_F(ProjectFile, WritesTheSampleInItsElementOrder) {
    TProject sample;
    ASSERT_EQ(ReadProject(File(SampleBytes()), sample), DocumentRead::Whole);
    EXPECT_EQ(sample.Name, u"Školní 12 <East wing> & boiler");
    EXPECT_EQ(sample.Branches[1].Presetting, -1);
    EXPECT_EQ(sample.Branches[1].Request_Flow, 250.5);
    EXPECT_EQ(sample.Branches[1].Close_Pressure, 30000);
    EXPECT_EQ(sample.Branches[1].Pressure, 12000);
    EXPECT_EQ(sample.Branches[2].Valve, u"bt-15 plus.xml");
    EXPECT_EQ(sample.Branches[2].State, 8);
    // None of these three changes may reach the file: device and version come from the writer, and
    // Modified is not stored. The bytes must therefore still equal the sample.
    sample.Device = u"Other";
    sample.Version = u"1.0";
    sample.Modified = true;
    EXPECT_TRUE(WriteProject(folder / "out.proj", sample));
    EXPECT_EQ(test::ReadBytes(folder / "out.proj"), SampleBytes());
}

TEST_F(ProjectFile, WritesBranchCountPlusOneBranches) {
    // A project with Branch_Count 0 still has its slot 0 written, and a count of 100 gives 101
    // branches. The 102 names below are those of the 101 branches and the project's own.
    EXPECT_EQ(Occurrences(Write(TProject{}), "<Branch>"), 1u);
    EXPECT_EQ(Occurrences(Write(FullProject()), "<Branch>"), 101u);
    EXPECT_EQ(Occurrences(Write(FullProject()), "<Name>"), 102u);
}

TEST_F(ProjectFile, TheTemplateIsWhatTheWriterWritesForANewProject) {
    TProject model;
    // A count of 1 means that slots 0 and 1 are both written, so both are initialised. The
    // new.proj in the built program folder must match byte for byte, so a change to the writer or
    // to InitialiseBranch needs a matching change there.
    model.Branch_Count = 1;
    InitialiseBranch(model.Branches[0], ValveSelection{});
    InitialiseBranch(model.Branches[1], ValveSelection{});
    EXPECT_EQ(Write(model), test::ReadBytes(test::BuiltProgramFolder() / "new.proj"));
}

TEST_F(ProjectFile, NewProjectTakesTheTemplateHeadAndFreshSlots) {
    TProject templ = FullProject();
    templ.Branch_Count = 3;
    templ.State = 3;
    TProject written = templ;
    ASSERT_TRUE(WriteProject(folder / "new.proj", written));
    // NewProject looks for new.proj in the program folder, which this points at the scratch folder
    // with the template written above.
    const test::ScopedProgramFolder programFolder(folder.Path());

    TProject project;
    project.FilePath = u"/old.proj";
    const ValveSelection valve{u"Aquaris", u"av15.xml", 2.5};
    ASSERT_TRUE(NewProject(project, valve));
    // The template's name is dropped and the old path cleared, while state, count, input pressure
    // and main valve come from the template.
    EXPECT_EQ(project.Name, u"");
    EXPECT_EQ(project.FilePath, u"");
    EXPECT_TRUE(project.IsNew);
    EXPECT_EQ(project.State, 3);
    EXPECT_EQ(project.Branch_Count, 3);
    EXPECT_EQ(project.Input_Pressure, templ.Input_Pressure);
    EXPECT_TRUE(project.Use_Main_Valve);
    TBranch fresh;
    InitialiseBranch(fresh, valve);
    // Only slots 0 and 1 are made afresh with the given valve; the later ones keep what the
    // template holds.
    EXPECT_EQ(project.Branches[0], fresh);
    EXPECT_EQ(project.Branches[1], fresh);
    EXPECT_EQ(project.Branches[2], templ.Branches[2]);
    EXPECT_EQ(project.Branches[3], templ.Branches[3]);

    // Without a template NewProject fails, and the project must stay as it was, its path and IsNew
    // included.
    std::filesystem::remove(folder / "new.proj");
    const TProject before = project;
    EXPECT_FALSE(NewProject(project, ValveSelection{}));
    EXPECT_EQ(project, before);
}

// A file read into a project whose every field differs from what files give.
struct ReadCase {
    const char* name;
    std::string body;
    std::function<void(TProject&)> expect; // changes the project as the file should
    // What ReadProject returns for the file, the same whether or not an incomplete file is taken.
    DocumentRead read = DocumentRead::Whole;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// The values a read starts from. Each slot gets a name, but its other fields keep their defaults,
// so a Valve or a Flow that was never read is empty or 0.
TProject Previous() {
    return Written([](TProject& project) {
        project.Name = u"previous";
        project.Device = u"dev";
        project.State = 1;
        project.Branch_Count = 2;
        project.Input_Pressure = 7;
        project.Use_Main_Valve = true;
        project.FilePath = u"/previous.proj";
        for (TBranch& slot : project.Branches)
            slot.Name = u"previous slot";
    });
}

// Makes one line of a file. The value goes in as it is, without escaping, so a case can put "</",
// a TAB or a line break into it.
std::string Leaf(const std::string& name, const std::string& value, int tabs) {
    return std::string(tabs, '\t') + "<" + name + ">" + value + "</" + name + ">\n";
}

// Branch i has the name prefix plus i and the state i % 9, so branch 10 is "B10" with state 1. The
// block is 2 lines plus 4 for each branch, which the expected line numbers in the error cases
// count on.
std::string Branches(int count, const std::string& prefix = "B") {
    std::string body = "\t<Branches>\n";
    for (int i = 0; i < count; ++i)
        body += "\t\t<Branch>\n" + Leaf("Name", prefix + std::to_string(i), 3) +
                Leaf("State", std::to_string(i % 9), 3) + "\t\t</Branch>\n";
    return body + "\t</Branches>\n";
}

class ProjectRead : public ProjectFile, public testing::WithParamInterface<ReadCase> {};

// Refused, a file that is not read whole changes nothing; taken, it changes what it holds.
TEST_P(ProjectRead, ChangesOnlyWhatTheFileHolds) {
    const auto path = Document(GetParam().body);
    // Each case is read from every kind of source, and the outcome must not depend on which one it
    // was.
    for (const test::Source source : test::kSources) {
        SCOPED_TRACE(test::SourceName(source));
        TProject refused = Previous();
        ASSERT_EQ(
            test::ReadFrom(source, path,
                           [&](const auto& document) { return ReadProject(document, refused); }),
            GetParam().read);
        if (GetParam().read != DocumentRead::Whole) {
            // Even the values read before the cut are held back when an incomplete file is not
            // taken.
            EXPECT_EQ(refused, Previous());
        }
        TProject project = Previous();
        ASSERT_EQ(test::ReadFrom(source, path,
                                 [&](const auto& document) {
                                     // With Take, an incomplete file still returns Incomplete, but
                                     // the values it holds complete go into the project. A file
                                     // that is NotRead changes nothing here either.
                                     return ReadProject(document, project, IncompleteFile::Take);
                                 }),
                  GetParam().read);
        TProject expected = Previous();
        GetParam().expect(expected);
        EXPECT_EQ(project, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ProjectRead,
    testing::Values(
        ReadCase{"MissingElementsKeepValues",
                 "<Project>\n" + Leaf("Name", "new", 1) + "</Project>\n",
                 [](TProject& p) { p.Name = u"new"; }},
        ReadCase{"RepeatedElementKeepsTheLater",
                 "<Project>\n" + Leaf("State", "3", 1) + Leaf("State", "4", 1) + "</Project>\n",
                 [](TProject& p) { p.State = 4; }},
        ReadCase{"NamesAreCaseSensitive",
                 "<Project>\n" + Leaf("name", "x", 1) + Leaf("NAME", "y", 1) + "</Project>\n",
                 [](TProject&) {}},
        ReadCase{"UseMainValveAboveZero",
                 "<Project>\n" + Leaf("Use_Main_Valve", "-3", 1) + "</Project>\n",
                 [](TProject& p) { p.Use_Main_Valve = false; }},
        ReadCase{"BranchesBeforeCount",
                 "<Project>\n" + Branches(2) + Leaf("Branch_Count", "1", 1) + "</Project>\n",
                 [](TProject& p) {
                     // The branches count from slot 0 and are taken although the count follows
                     // them. The state of B0 is 0, which the slot has already, so only slot 1
                     // shows a new state.
                     p.Branch_Count = 1;
                     p.Branches[0].Name = u"B0";
                     p.Branches[1].Name = u"B1";
                     p.Branches[1].State = 1;
                 }},
        ReadCase{"CountAbove100Clamped",
                 "<Project>\n" + Leaf("Branch_Count", "150", 1) + "</Project>\n",
                 [](TProject& p) { p.Branch_Count = 100; }},
        ReadCase{"BranchesPastSlot100Skipped",
                 "<Project>\n" + Leaf("Branch_Count", "2147483647", 1) + Branches(130) +
                     Leaf("Name", "after", 1) + "</Project>\n",
                 [](TProject& p) {
                     // Of the 130 branches, 0 to 100 fill the table and the last 29 are passed
                     // over without an error. The name after them shows that reading goes on
                     // behind the block.
                     p.Branch_Count = 100;
                     p.Name = u"after";
                     for (int i = 0; i <= 100; ++i) {
                         p.Branches[i].Name = u"B" + FromUtf8(std::to_string(i));
                         p.Branches[i].State = i % 9;
                     }
                 }},
        ReadCase{"LeavesBeforeFirstBranchIgnored",
                 "<Project>\n\t<Branches>\n\t\t<Group>\n" + Leaf("Name", "stray", 3) +
                     "\t\t</Group>\n" + Leaf("Name", "level two", 2) +
                     "\t</Branches>\n</Project>\n",
                 [](TProject&) {}},
        ReadCase{"CommaDecimals",
                 "<Project>\n" + Leaf("Input_Pressure", "2,5", 1) + "\t<Branches>\n\t\t<Branch>\n" +
                     Leaf("Flow", "1.000,5", 3) + Leaf("Presetting", "x", 3) +
                     "\t\t</Branch>\n\t</Branches>\n</Project>\n",
                 [](TProject& p) {
                     p.Input_Pressure = 2.5;
                     // "1.000,5" and "x" are no decimals and give 0 without an error. Whole-number
                     // elements differ: a Branch_Count of "abc" raises one.
                     p.Branches[0].Flow = 0;
                     p.Branches[0].Presetting = 0;
                 }},
        ReadCase{"ClosingMarkCutsTheValueATabIsABlank",
                 "<Project>\n" + Leaf("Device", "a</b", 1) + Leaf("Name", "x\ty", 1) +
                     Leaf("State", "3", 1) + "</Project>\n",
                 [](TProject& p) {
                     // The value ends at the first "</", so the rest of that line is dropped, and
                     // the elements on the next lines are read as usual.
                     p.Device = u"a";
                     p.Name = u"x y";
                     p.State = 3;
                 }},
        // A TAB, CR or LF of a text is a blank, and every later element is read.
        ReadCase{"TabInABranchName",
                 "<Project>\n" + Leaf("Branch_Count", "2", 1) + "\t<Branches>\n\t\t<Branch>\n" +
                     Leaf("Name", "Riser\tA", 3) + Leaf("State", "1", 3) +
                     "\t\t</Branch>\n\t\t<Branch>\n" + Leaf("Name", "Riser B", 3) +
                     Leaf("State", "2", 3) + "\t\t</Branch>\n\t</Branches>\n" +
                     Leaf("Name", "after", 1) + "</Project>\n",
                 [](TProject& p) {
                     p.Branches[0].Name = u"Riser A";
                     p.Branches[0].State = 1;
                     p.Branches[1].Name = u"Riser B";
                     p.Branches[1].State = 2;
                     p.Name = u"after";
                 }},
        ReadCase{"CrLfInTheName",
                 "<Project>\n" + Leaf("Name", "North\r\nwing", 1) + Leaf("State", "3", 1) +
                     "</Project>\n",
                 [](TProject& p) {
                     p.Name = u"North  wing";
                     p.State = 3;
                 }},
        // A file of another kind, or one whose root never opens, is not read.
        ReadCase{"RecordRoot", "<Record>\n" + Leaf("Name", "x", 1) + "</Record>\n",
                 [](TProject&) {}, DocumentRead::NotRead},
        ReadCase{"QuickRecordsRoot",
                 "<QuickRecords>\n\t<QuickRecord>\n" + Leaf("Name", "x", 2) +
                     "\t</QuickRecord>\n</QuickRecords>\n",
                 [](TProject&) {}, DocumentRead::NotRead},
        ReadCase{"RootNamedInOtherCase", "<project>\n" + Leaf("Name", "x", 1) + "</project>\n",
                 [](TProject&) {}, DocumentRead::NotRead},
        ReadCase{"BlankLineBeforeTheRoot", "\n<Project>\n" + Leaf("Name", "x", 1) + "</Project>\n",
                 [](TProject&) {}, DocumentRead::NotRead},
        ReadCase{"BlanksBeforeTheRoot", "  \t<Project>\n" + Leaf("Name", "x", 1) + "</Project>\n",
                 [](TProject&) {}, DocumentRead::NotRead},
        // A file that ends before its root's closing tag is incomplete.
        ReadCase{"CutInABranch",
                 "<Project>\n" + Leaf("Name", "cut", 1) + Leaf("Branch_Count", "3", 1) +
                     "\t<Branches>\n\t\t<Branch>\n" + Leaf("Name", "B0", 3) +
                     "\t\t</Branch>\n\t\t<Branch>\n" + Leaf("Name", "B1", 3) + "\t\t\t<Flow>12",
                 [](TProject& p) {
                     // The count of 3 stands although only two branches were reached; slots 2 and
                     // 3 keep their previous names. The "12" of the open Flow element is dropped,
                     // since the cut may have taken more digits.
                     p.Name = u"cut";
                     p.Branch_Count = 3;
                     p.Branches[0].Name = u"B0";
                     p.Branches[1].Name = u"B1";
                 },
                 DocumentRead::Incomplete},
        ReadCase{"CutBeforeTheRootsClosingTag", "<Project>\n" + Leaf("Name", "cut", 1) + "</Proj",
                 [](TProject& p) { p.Name = u"cut"; }, DocumentRead::Incomplete},
        ReadCase{"TruncatedKeepsWhatWasRead",
                 "<Project>\n" + Leaf("State", "3", 1) + "\t<Branch_Count>4",
                 [](TProject& p) { p.State = 3; }, DocumentRead::Incomplete},
        ReadCase{"TruncatedAfterOpeningTag", "<Project>\n" + Leaf("Name", "n", 1) + "\t<State>",
                 [](TProject& p) { p.Name = u"n"; }, DocumentRead::Incomplete}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ProjectFile, FailedReadsLeaveTheProjectUntouched) {
    const std::string declaration = test::Utf16Le(kDeclaration);
    // In turn: no bytes, no root, a blank line or a TAB before the root, a root line without its
    // line end, and UTF-8 in place of UTF-16. None of them counts as incomplete, because the root
    // line was never read properly.
    const std::string bad[] = {
        "",
        declaration,
        test::Utf16Le(std::string(kDeclaration) + "\n<Project>\n" + Leaf("Name", "n", 1)),
        test::Utf16Le(std::string(kDeclaration) + "\t<Project>\n" + Leaf("Name", "n", 1)),
        test::Utf16Le(std::string(kDeclaration) + "<Project>"),
        test::ReadBytes(test::TestData("project/sample.proj.utf8")),
    };
    for (const std::string& bytes : bad) {
        TProject project = Previous();
        EXPECT_EQ(ReadProject(File(bytes), project), DocumentRead::NotRead) << bytes.size();
        EXPECT_EQ(project, Previous());
    }
    TProject project = Previous();
    // A missing file and a folder in place of a file are reported in the same way and raise no
    // error.
    EXPECT_EQ(ReadProject(folder / "missing.proj", project), DocumentRead::NotRead);
    EXPECT_EQ(ReadProject(folder.Path(), project), DocumentRead::NotRead);
    EXPECT_EQ(project, Previous());
}

TEST_F(ProjectFile, DocumentErrorsNameTheirPlaceAndLeaveTheProjectUntouched) {
    const struct {
        std::string body;
        std::u16string message;
        DocumentPlace place; // its file is the document's
    } cases[] = {
        {"<Project>\n" + Leaf("Name", "n", 1) + Leaf("Branch_Count", "abc", 1) + "</Project>\n",
         u"'abc' is not a valid integer value",
         {{}, u"Branch_Count", 4}},
        {"<Project>\n" + Leaf("Name", "n", 1) + Branches(2) + Leaf("State", "1.5", 1),
         u"'1.5' is not a valid integer value",
         {{}, u"State", 14}},
        {"<Project>\n" + Branches(1) + "\t<Branches>\n\t\t<Branch>\n" + Leaf("State", "", 3),
         u"'' is not a valid integer value",
         {{}, u"State", 11}},
        {"<Project>\n" + Leaf("Branch_Count", "3", 1) + Branches(4) +
             Leaf("Branch_Count", "-1", 1) + "</Project>\n",
         u"Count below 0",
         {{}, u"Branch_Count", 22}},
    };
    for (const auto& c : cases) {
        for (const test::Source source : test::kSources) {
            TProject project = Previous();
            const auto path = Document(c.body);
            try {
                test::ReadFrom(source, path, [&](const auto& document) {
                    return ReadProject(document, project);
                });
                // Reached only if the read returns, which is a failure here, as each case must
                // raise an error.
                ADD_FAILURE() << "no error " << test::SourceName(source) << ": " << c.body;
            } catch (const Error& error) {
                EXPECT_EQ(error.Message(), c.message);
                // The path is known only once the document is written, so it is added to the
                // expected place here.
                DocumentPlace place = c.place;
                place.file = FromPath(path);
                EXPECT_EQ(error.Place(), place)
                    << ToUtf8(c.message) << " " << test::SourceName(source);
            }
            // The good elements before the bad one must not have reached the project.
            EXPECT_EQ(project, Previous());
        }
    }
}

TEST_F(ProjectFile, EveryTruncationReadsWholeValuesOrNone) {
    const std::string bytes = SampleBytes();
    TProject sample;
    ASSERT_EQ(ReadProject(File(bytes), sample), DocumentRead::Whole);
    // The root line is 10 characters of 2 bytes each, so this is the offset just behind its line
    // end. A cut one byte earlier leaves half a line feed, and the file is not read at all.
    const size_t rootLineEnd = bytes.find(test::Utf16Le("<Project>\n", false)) + 20;
    // The last line's LF is all a cut may take from a whole file.
    const size_t rootClosed = bytes.size() - 2;
    // Cuts at each byte, so half of them split a character in two.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::filesystem::path path = File(bytes.substr(0, cut));
        TProject refused = Previous();
        const DocumentRead expected = cut < rootLineEnd  ? DocumentRead::NotRead
                                      : cut < rootClosed ? DocumentRead::Incomplete
                                                         : DocumentRead::Whole;
        ASSERT_EQ(ReadProject(path, refused), expected) << cut;
        if (expected != DocumentRead::Whole) {
            EXPECT_EQ(refused, Previous()) << cut;
        }
        TProject project = Previous();
        EXPECT_EQ(ReadProject(path, project, IncompleteFile::Take), expected) << cut;
        // A value is either complete or untouched; a shortened name would match neither side.
        EXPECT_TRUE(project.Name == sample.Name || project.Name == u"previous") << cut;
        for (int i = 0; i <= 2; ++i) {
            const TBranch& slot = project.Branches[i];
            EXPECT_TRUE(slot.Name == sample.Branches[i].Name || slot.Name == u"previous slot")
                << cut;
            // Previous sets no valve or flow in its slots, so untouched means empty here and 0
            // below.
            EXPECT_TRUE(slot.Valve == sample.Branches[i].Valve || slot.Valve.empty()) << cut;
            EXPECT_TRUE(slot.Flow == sample.Branches[i].Flow || slot.Flow == 0) << cut;
        }
    }
}

TEST_F(ProjectFile, GarbledFilesStayInsideTheTable) {
    const std::string bytes = Write(FullProject());
    // The lengths are given because these pieces hold zero bytes, at which a plain literal would
    // end. The last piece is a single byte and shifts all characters behind it by half.
    const std::string pieces[] = {std::string("<\0", 2),  std::string(">\0", 2),
                                  std::string("\n\0", 2), std::string("\t\0", 2),
                                  std::string("/\0", 2),  std::string("\xFF\xFE", 2),
                                  std::string("x")};
    // The fixed seed makes each run garble the files in the same way, so a failing round can be
    // repeated.
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        std::string garbled = bytes;
        // From 1 to 20 changes, each of which inserts a piece or erases up to 63 bytes.
        const int changes = 1 + round % 20;
        for (int i = 0; i < changes; ++i) {
            const size_t at = random() % garbled.size();
            if (random() % 2)
                garbled.insert(at, pieces[random() % 7]);
            else
                garbled.erase(at, random() % 64);
        }
        TProject project = Previous();
        try {
            if (ReadProject(File(garbled), project, IncompleteFile::Take) !=
                DocumentRead::NotRead) {
                // The count must stay within the table however the file was damaged, as slots 0 to
                // 100 are all there are.
                EXPECT_GE(project.Branch_Count, 0);
                EXPECT_LE(project.Branch_Count, 100);
            } else {
                EXPECT_EQ(project, Previous());
            }
        } catch (const Error&) {
            // An error is an accepted outcome, but even with Take it must leave the project alone.
            EXPECT_EQ(project, Previous());
        }
    }
}

TEST_F(ProjectFile, SaveFailingHalfWayKeepsThePreviousFile) {
    const std::string previous = SampleBytes();
    const auto whole = static_cast<std::streamsize>(Write(FullProject()).size());
    const auto saves = folder / "saves";
    std::filesystem::create_directory(saves);
    // The space runs out at once, after 2 bytes, half way and one byte before the end, so a save
    // that lacks only its last byte must fail as well.
    for (const std::streamsize capacity :
         {std::streamsize{0}, std::streamsize{2}, whole / 2, whole - 1}) {
        test::WriteBytes(saves / "a.proj", previous);
        CXmlSave xml(test::FailingAfter(capacity));
        EXPECT_FALSE(WriteProject(xml, saves / "a.proj", FullProject())) << capacity;
        EXPECT_EQ(test::ReadBytes(saves / "a.proj"), previous) << capacity;
        // A second file here would be a leftover of the failed save.
        EXPECT_EQ(FileCount(saves), 1u) << capacity;
    }
    // Saving into a folder that does not exist fails and does not create the folder.
    EXPECT_FALSE(WriteProject(folder / "missing" / "a.proj", FullProject()));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
} // namespace tarvio
