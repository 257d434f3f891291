// Every name a file gives that becomes a path (branch and record valves, the maker list's
// makers, the language index's file names) stays inside its folder, whatever it holds: "..",
// absolute paths, either separator, drive letters, NUL characters. Bait files wait outside each
// folder; none of them may ever be read or written.
#include "core/common/error.h"
#include "core/common/program_folder.h"
#include "core/lang/message_catalogue.h"
#include "core/lang/translate.h"
#include "core/main/project_session.h"
#include "core/project/project_file.h"
#include "core/records/record_file.h"
#include "core/valves/process_valves.h"
#include "core/valves/valve_catalogue.h"
#include "core/valves/valve_document.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarvio {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kDeclaration =
    "<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>\n";

// A valve of the catalogue and the bait: told apart by their presetting range and picture.
constexpr double kRealTop = 8;
constexpr double kBaitTop = 777;

// Holds just enough to tell valves apart: type 0, a picture name and a presetting range from 0 to
// top. The picture goes in unescaped, so it must not contain XML markup characters.
std::string ValveDocument(double top, const std::string& picture) {
    return test::Utf16Le(kDeclaration + "<Valve>\n\t<Type>0</Type>\n\t<Img>" + picture +
                         "</Img>\n\t<A01>0</A01>\n\t<A02>" + std::to_string(top) +
                         "</A02>\n</Valve>\n");
}

// Builds a program folder inside a scratch folder, with one real maker, valve and language file,
// and baits around them. The tests hand hostile names to the normal readers and check that nothing
// loaded or listed is a bait; the branch and language tests also check that the set of files is
// unchanged.
class PathEscape : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(program_ / "Valves/Maker");
        fs::create_directories(program_ / "language");
        test::WriteBytes(program_ / "Valves/Maker/real.xml", ValveDocument(kRealTop, "real.png"));
        // One bait beside each folder a name could climb out of, and one far outside.
        for (const fs::path& folder :
             {scratch_.Path(), program_, program_ / "Valves", program_ / "language"})
            PlantBait(folder);
        fs::create_directories(scratch_ / "outside/Maker");
        test::WriteBytes(scratch_ / "outside/Maker/bait.xml", ValveDocument(kBaitTop, "bait.png"));
        test::WriteBytes(program_ / "language/messages_uk.txt",
                         test::Utf16Le("New project;\t\r\n"));
    }

    // One bait for each kind of reader: a valve document with the bait's range and picture, and a
    // translation file whose text BAIT the language test looks for.
    void PlantBait(const fs::path& folder) {
        test::WriteBytes(folder / "bait.xml", ValveDocument(kBaitTop, "bait.png"));
        test::WriteBytes(folder / "bait.txt", test::Utf16Le("new project;BAIT\n"));
    }

    // Every file of the scratch folder, to see that nothing was written where it should not be.
    std::vector<fs::path> Files() const {
        // Directories are listed as well as files. The order of a directory walk is unspecified,
        // so two lists can be compared only once sorted.
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(scratch_.Path()))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Says only what must not be there: a valve left as it was and the real valve both pass.
    static void ExpectNotTheBait(const TValve& valve, const std::string& name) {
        EXPECT_NE(valve.A02, kBaitTop) << name;
        EXPECT_NE(valve.Img, u"bait.png") << name;
    }

    // The order matters: program_ is built from scratch_, and folder_ from program_. Members are
    // destroyed in reverse, so the process-wide values are given back before scratch_ goes.
    test::ScratchFolder scratch_;
    fs::path program_ = scratch_.Path() / "program";
    test::ScopedProgramFolder folder_{program_ / ""};
    test::ScopedValve current_{CurrentValve};
    test::ScopedMessageCatalogue catalogue_;
};

struct HostileName {
    const char* what;
    std::u16string maker;
    std::u16string valve;
};

// Each climbs to one of the baits on a system where its separators and drive letters count.
std::vector<HostileName> HostileNames(const fs::path& scratch) {
    // Seen from Valves/Maker, one step up is the bait in Valves, two the one in the program folder
    // and three the one in the scratch folder. As a maker, ".." leads from Valves to the program
    // folder and "." stays in Valves, each with a bait.xml.
    const Text outside = FromPath(scratch / "outside");
    const Text bait = FromPath(scratch / "bait.xml");
    // The s suffix keeps what follows a NUL. Without it the literal would end there, and the name
    // after "real.xml" would be lost, leaving an ordinary valve name.
    return {
        {"parent folder as valve", u"Maker", u".."},
        {"up to the catalogue", u"Maker", u"../bait.xml"},
        {"up to the program folder", u"Maker", u"../../bait.xml"},
        {"up out of the program", u"Maker", u"../../../bait.xml"},
        {"backslashes up", u"Maker", u"..\\..\\bait.xml"},
        {"mixed separators", u"Maker", u"..\\../bait.xml"},
        {"absolute valve", u"Maker", bait},
        {"drive letter", u"Maker", u"C:\\bait.xml"},
        {"drive-relative", u"Maker", u"C:bait.xml"},
        {"NUL after a name", u"Maker", u"real.xml\0/../../bait.xml"s},
        {"NUL before climbing", u"Maker", u"..\0"s},
        {"parent folder as maker", u"..", u"bait.xml"},
        {"maker up and down", u"../outside/Maker", u"bait.xml"},
        {"maker through itself", u"Maker/../../outside/Maker", u"bait.xml"},
        {"maker with backslashes", u"..\\outside\\Maker", u"bait.xml"},
        {"absolute maker", outside + u"/Maker", u"bait.xml"},
        {"drive letter maker", u"C:", u"bait.xml"},
        {"NUL maker", u"Maker\0/../.."s, u"bait.xml"},
        {"current folder maker", u".", u"bait.xml"},
    };
}

TEST_F(PathEscape, BranchValvesStayInTheirMakersFolder) {
    const std::vector<fs::path> before = Files();
    for (const HostileName& name : HostileNames(scratch_.Path())) {
        TProject project;
        // Slot 1 is in use with a Branch_Count of 1; the check after the open shows that it is
        // written and read back. Slot 0 holds the real valve.
        project.Branch_Count = 1;
        project.Branches[0].Manufacturer = u"Maker";
        project.Branches[0].Valve = u"real.xml";
        project.Branches[1].Manufacturer = name.maker;
        project.Branches[1].Valve = name.valve;
        ASSERT_TRUE(WriteProject(scratch_ / "hostile.proj", project)) << name.what;
        ProjectSession session;
        ASSERT_EQ(session.Open(scratch_ / "hostile.proj").read, DocumentRead::Whole) << name.what;
        // The hostile name must come through the file unchanged, NUL included, or the bait check
        // below would say nothing about it.
        ASSERT_EQ(session.Project().Branches[1].Valve, name.valve) << name.what;
        // The last slot's valve is the one loaded last.
        ExpectNotTheBait(CurrentValve, name.what);
    }
    // The test's own file is not in the first list, so it has to go before the two are compared.
    fs::remove(scratch_ / "hostile.proj");
    EXPECT_EQ(Files(), before);
}

TEST_F(PathEscape, RecordValvesStayInTheirMakersFolder) {
    for (const HostileName& name : HostileNames(scratch_.Path())) {
        RecordModel record;
        record.Valve = {name.maker, name.valve, 1, false, 0};
        record.Valve2 = {name.maker, name.valve, 1, false, 0};
        ASSERT_TRUE(WriteRecordFile(scratch_ / "hostile.reco", record)) << name.what;
        RecordModel read;
        // New valves for each name, so that nothing loaded for an earlier one can pass as this
        // one's result.
        TValve valve;
        TValve valve2;
        ASSERT_EQ(ReadRecordFile(scratch_ / "hostile.reco", read, valve, valve2).read,
                  DocumentRead::Whole)
            << name.what;
        ASSERT_EQ(read.Valve.Valve, name.valve) << name.what;
        ExpectNotTheBait(valve, name.what);
        ExpectNotTheBait(valve2, name.what);
    }
}

TEST_F(PathEscape, TheSafeNameStillLoadsItsValve) {
    // The counterpart to the hostile names: a rule that refused everything would fail here. The
    // case differs from Maker/real.xml on disk, and the valve must still be found.
    TValve valve;
    valve.Manufacturer = u"maker";
    valve.Valve = u"REAL.xml";
    ASSERT_TRUE(LoadCharacteristic(valve));
    EXPECT_EQ(valve.A02, kRealTop);
}

TEST_F(PathEscape, MakersOfTheMakerListListOnlyTheirOwnFolder) {
    for (const HostileName& name : HostileNames(scratch_.Path())) {
        // A type is the file name without .xml, so a bait would be listed as "bait". Entries that
        // vary only the valve all ask for the plain maker here.
        for (const Text& type : ListValveTypes(name.maker))
            EXPECT_NE(type, u"bait") << name.what;
    }
    EXPECT_EQ(ListValveTypes(u"Maker"), std::vector<Text>{u"real"});
}

TEST_F(PathEscape, LanguageFilesStayInTheLanguageFolder) {
    const std::vector<std::string> names = {"..",
                                            "../bait.txt",
                                            "../../bait.txt",
                                            "..\\bait.txt",
                                            "..\\..\\bait.txt",
                                            scratch_.Path().string() + "/bait.txt",
                                            "C:\\bait.txt",
                                            "C:bait.txt",
                                            "messages_uk.txt\0/../../bait.txt"s,
                                            "sub/../../bait.txt",
                                            ".",
                                            "/"};
    std::string index = "[Main]\nTotal=" + std::to_string(names.size()) + "\n[Files]\n";
    for (size_t n = 0; n < names.size(); ++n)
        index += std::to_string(n) + "=" + names[n] + "\n";
    test::WriteBytes(program_ / "language/messages.ini", index);
    LoadLanguageIndex();
    // No entry may be dropped when the index is read, so that language n in the loop is names[n].
    ASSERT_EQ(LanguageCount(), static_cast<int>(names.size()));
    // Taken after messages.ini is written, so that the index does not count as a new file.
    const std::vector<fs::path> before = Files();
    for (size_t n = 0; n < names.size(); ++n) {
        SetCurrentLanguage(static_cast<int>(n));
        // Either no path at all or one directly in the language folder. equivalent compares the
        // folders themselves, not their spelling.
        const fs::path file = TranslationFilePath();
        EXPECT_TRUE(file.empty() || fs::equivalent(file.parent_path(), program_ / "language"))
            << n << ": " << file;
        try {
            LoadTranslationTable();
        } catch (const Error&) {
            // A language without a safe file cannot be loaded: that is its answer.
        }
        // Also checked after a failed load: whatever table is in place then must not give the
        // bait's text.
        EXPECT_NE(Translate(u"New project"), u"BAIT") << n;
    }
    EXPECT_EQ(Files(), before) << "no to-do file written outside the language folder";
}

} // namespace
} // namespace tarvio
