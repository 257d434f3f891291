// The formats the Export menus have no items of their own for come from the table of export
// formats: each window's File menu shows them after its own, captioned in the user's language,
// and they write what the format writes.
#include "core/lang/message_catalogue.h"
#include "core/output/export_formats.h"
#include "core/output/project_export.h"
#include "core/output/xlsx_writer.h"
#include "core/records/records_output.h"
#include "core/records/records_view.h"
#include "gui/main/main_window.h"
#include "gui/platform/export_menu_items.h"
#include "gui/platform/qt_text.h"
#include "gui/quickrecords/quick_records_window.h"
#include "gui/records/records_window.h"
#include "support/platform.h"
#include "support/program_windows_fixture.h"
#include "support/small_documents.h"

#include <QMenu>
#include <stdexcept>
#include <vector>

namespace tarvio::gui::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedDialogs::Kind;

// Object names in the menu's order. An action without a name gives an empty entry, so positions in
// the list still match positions in the menu.
QStringList Names(const QMenu& menu) {
    QStringList names;
    for (const QAction* item : menu.actions())
        names << item->objectName();
    return names;
}

// Builds a menu of four items and has AddExportItems work from the third, csv. The callback notes
// each format in exported, or throws for CsvUtf8 while failing is set, so a test sees both which
// format an item asks for and what becomes of an error.
class ExportMenuItemsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { tarvio::test::EnsureApplication(); }
    void SetUp() override {
        // The item named after stands behind csv, so a test can tell insertion right after csv
        // from appending at the menu's end.
        for (const char* name : {"xls", "htm", "csv", "after"})
            menu.addAction(name)->setObjectName(name);
        AddExportItems(menu, *menu.actions()[2], dialogs, window, [this](ExportFormat format) {
            // failing is read when an item is triggered and not when the menu is built, so a test
            // can still set it after SetUp.
            if (format == ExportFormat::CsvUtf8 && failing)
                throw Error(u"Error - cannot open file");
            exported.push_back(format);
        });
    }
    // Searches the menu's children by object name and gives null for an unknown one; the tests use
    // the result unchecked.
    QAction* Item(const char* name) { return menu.findChild<QAction*>(name); }

    // Declared before the menu, so the catalogue is in place while the items get their captions
    // and is destroyed after them.
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    ScriptedDialogs dialogs;
    QWidget window;
    QMenu menu;
    std::vector<ExportFormat> exported;
    bool failing = false;
};

TEST_F(ExportMenuItemsTest, StandAfterTheWindowsOwnItemsAndExportToTheirFormats) {
    // The names expected below include the XLSX item, so the test stops here if that writer is not
    // available.
    ASSERT_TRUE(XlsxAvailable()) << "the window program is built with XLSX";
    EXPECT_EQ(Names(menu), (QStringList{"xls", "htm", "csv", "menuitemExportXlsx",
                                        "menuitemExportCsvUtf8", "after"}));
    EXPECT_EQ(Item("menuitemExportXlsx")->text(), "Export to XLSX");
    EXPECT_EQ(Item("menuitemExportCsvUtf8")->text(), "Export to CSV (UTF-8)");
    Item("menuitemExportCsvUtf8")->trigger();
    Item("menuitemExportXlsx")->trigger();
    // The items were triggered against their order in the menu, so this list shows that each item
    // carries its own format.
    EXPECT_EQ(exported, (std::vector{ExportFormat::CsvUtf8, ExportFormat::Xlsx}));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(ExportMenuItemsTest, AreEnabledAndShownAsTheLastOwnItemIs) {
    QAction* csv = Item("csv");
    // Nothing is called to refresh the added items: they follow the change of csv by themselves.
    csv->setEnabled(false);
    EXPECT_FALSE(Item("menuitemExportXlsx")->isEnabled());
    EXPECT_FALSE(Item("menuitemExportCsvUtf8")->isEnabled());
    csv->setEnabled(true);
    EXPECT_TRUE(Item("menuitemExportXlsx")->isEnabled());
    csv->setVisible(false);
    EXPECT_FALSE(Item("menuitemExportCsvUtf8")->isVisible());
}

TEST_F(ExportMenuItemsTest, TakeTheLanguageWhenTheWindowAppliesItsTexts) {
    tarvio::test::ScratchFolder scratch;
    // Without the recursive option the copy takes the files directly in the language folder and
    // leaves out its subfolders.
    fs::copy(tarvio::test::BuiltProgramFolder() / "language", scratch / "language");
    // Joining an empty name ends the path with a separator.
    const tarvio::test::ScopedProgramFolder folder(scratch.Path() / "");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    // Loading another language does not touch captions already set; the items still show the
    // English text.
    EXPECT_EQ(Item("menuitemExportXlsx")->text(), "Export to XLSX");
    // A new text on csv is the signal: the added items then look up their own captions in the
    // language loaded by now.
    Item("csv")->setText("Export nach CSV");
    EXPECT_EQ(Item("menuitemExportXlsx")->text(), "Export nach XLSX");
    EXPECT_EQ(Item("menuitemExportCsvUtf8")->text(), "Export nach CSV (UTF-8)");
}

TEST_F(ExportMenuItemsTest, AnErrorOfTheExportIsShownAndGoesNoFurther) {
    failing = true;
    // trigger() returns normally although the callback throws. The error ends as one message, and
    // the push_back after the throw is not reached, so exported stays empty.
    Item("menuitemExportCsvUtf8")->trigger();
    ASSERT_EQ(dialogs.CallsOf(Kind::Message).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(Kind::Message)[0].text, u"Error - cannot open file");
    EXPECT_TRUE(exported.empty());
}

// In the three windows: the items after the CSV item, the save dialog of the format, the bytes
// of the format's writer under the name with its extension.
class WindowExportItemsTest : public tarvio::test::ProgramWindowsTest {
protected:
    QWidget& Tested() override { return *tested; }
    // Null until a test points it at a window, so Tested() must not be called before that.
    QWidget* tested = nullptr;
};

TEST_F(WindowExportItemsTest, EachWindowExportsToTheNewFormatsAfterItsOwnItems) {
    // SOURCE_DATE_EPOCH is the common convention for a fixed time stamp. With it, the file a
    // window writes and the bytes computed later for comparison do not differ by the time they
    // were made.
    const tarvio::test::ScopedEnvironment epoch("SOURCE_DATE_EPOCH", "1700000000");
    tarvio::test::WriteSmallDocuments(scratch.Path());
    OpenThroughMain("actOpenPrjFile", scratch / "school.proj");
    OpenThroughMain("actOpenRecordFile", scratch / "night.reco");
    OpenThroughMain("actionOpenQuickRecord", scratch / "risers.qrec");
    TMainF& main = *windows->mainF;
    // The three tables are taken once, and the lambdas below hold them by reference, so they have
    // to stay alive until the loops are done.
    const TextTable project = ProjectExportTable(main.Project());
    const TextTable records = RecordsTable(MakeRecordsView(windows->recordsF->Record()));
    const TextTable quick = windows->formQuickRecords->Table();
    const struct {
        QWidget* window;
        const char* ownCsv;
        std::function<std::optional<std::string>(ExportFormat)> bytes;
    } windowsCases[] = {
        {&main, "menuitemExportCsv",
         [&](ExportFormat format) { return ProjectExportBytes(project, format); }},
        {windows->recordsF, "mExportCsv",
         [&](ExportFormat format) { return RecordsTableBytes(records, format); }},
        {windows->formQuickRecords, "menuitemExportCsv",
         [&](ExportFormat format) { return RecordsTableBytes(quick, format); }},
    };
    const struct {
        const char* item;
        ExportFormat format;
        const char* written;
    } formats[] = {{"menuitemExportXlsx", ExportFormat::Xlsx, "list.xlsx"},
                   {"menuitemExportCsvUtf8", ExportFormat::CsvUtf8, "list.csv"}};
    for (const auto& w : windowsCases) {
        tested = w.window;
        // The action is expected to be a child of its menu; the cast below relies on that to reach
        // the neighbouring items.
        QAction* own = w.window->findChild<QAction*>(w.ownCsv);
        ASSERT_NE(own, nullptr) << w.ownCsv;
        const QStringList names = Names(*qobject_cast<QMenu*>(own->parent()));
        const qsizetype at = names.indexOf(w.ownCsv);
        // Only the two places after the own item are compared: with the CSV item at 2, these are 3
        // and 4, whatever follows them.
        EXPECT_EQ(names.mid(at + 1, 2),
                  (QStringList{"menuitemExportXlsx", "menuitemExportCsvUtf8"}));
        for (const auto& f : formats) {
            // Calls pile up across formats and windows; without clearing, the count of one save
            // dialog would hold only for the first round.
            dialogs.calls.clear();
            // The scripted name has no extension. The export has to add the format's own, so list
            // becomes list.xlsx or list.csv.
            dialogs.fileNames.push_back(scratch / "list");
            Trigger(f.item);
            const auto saves = dialogs.CallsOf(Kind::Save);
            ASSERT_EQ(saves.size(), 1u) << f.item;
            // For a save dialog the recorded caption is the filter that was passed.
            EXPECT_EQ(saves[0].caption, ExportFormatOf(f.format).filter) << f.item;
            EXPECT_EQ(saves[0].text, ExportFormatOf(f.format).suffix) << f.item;
            EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty()) << f.item;
            const auto expected = w.bytes(f.format);
            ASSERT_TRUE(expected) << f.item;
            EXPECT_EQ(tarvio::test::ReadBytes(scratch / f.written), *expected) << f.item;
            // Each window writes the same two names. Without the removal, a window that wrote
            // nothing would be compared with the file of the window before it.
            fs::remove(scratch / f.written);
        }
    }
}

} // namespace
} // namespace tarvio::gui::test
