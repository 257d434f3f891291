// An export writes the file the save dialog's name spells, byte for byte, also when the name is
// no valid UTF-8 (a name of a Latin-1 system, a name copied from elsewhere).
#include "support/platform.h"
#include "support/program_windows_fixture.h"
#include "support/small_documents.h"

#include <set>

namespace tarvio::gui::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedDialogs::Kind;

class ExportNamesTest : public tarvio::test::ProgramWindowsTest {
protected:
    QWidget& Tested() override { return *tested; }

    // native() gives the name's bytes without conversion, and a set makes the comparison
    // independent of the order in which the folder lists its entries.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Path()))
            names.insert(entry.path().filename().native());
        return names;
    }

    QWidget* tested = nullptr;
};

TEST_F(ExportNamesTest, EachWindowWritesTheFileItsNameSpells) {
    TARVIO_POSIX_ONLY("file names that are bytes");
#ifndef _WIN32
    tarvio::test::WriteSmallDocuments(scratch.Path());
    OpenThroughMain("actOpenPrjFile", scratch / "school.proj");
    OpenThroughMain("actOpenRecordFile", scratch / "night.reco");
    OpenThroughMain("actionOpenQuickRecord", scratch / "risers.qrec");
    // Taken after the documents are written and opened, so what is there already does not count as
    // exported.
    const std::set<std::string> before = Names();
    dialogs.calls.clear();

    // The first name is split after \xDC because a hex escape takes all hex digits that follow,
    // and the b and e of the next letters would join it.
    const struct {
        QWidget* window;
        const char* command;
        std::string name; // Latin-1 bytes
        const char* extension;
    } cases[] = {
        {windows->mainF.get(), "menuitemExportCsv",
         "\xDC"
         "bersicht \xE9t\xE9",
         ".csv"},
        {windows->recordsF, "mExportXls", "Nachtabsenkung \xFC", ".xls"},
        {windows->formQuickRecords, "menuitemExportHtm", "Str\xE4nge", ".htm"},
    };
    std::set<std::string> expected = before;
    for (const auto& c : cases) {
        tested = c.window;
        // On POSIX a path made from a std::string keeps its bytes, so the invalid UTF-8 reaches
        // the export unchanged.
        dialogs.fileNames.push_back(scratch.Path() / fs::path(c.name));
        Trigger(c.command);
        expected.insert(c.name + c.extension);
        EXPECT_NE(tarvio::test::ReadBytes(scratch.Path() / fs::path(c.name + c.extension)), "")
            << c.command;
    }
    // Comparing the whole folder also catches a second file under a re-encoded name, which reading
    // the expected files alone would miss.
    EXPECT_EQ(Names(), expected);
    EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());
    EXPECT_TRUE(dialogs.CallsOf(Kind::Question).empty());
#endif
}

} // namespace
} // namespace tarvio::gui::test
