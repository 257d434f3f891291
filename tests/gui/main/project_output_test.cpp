/*
 * Runs printing and export of an opened project through the main window's menu commands. Each test
 * starts the window with its preview attached, opens a generated project and then triggers the
 * command. File names, confirmations and button presses are queued in the fixture's dialogs
 * beforehand, because the command uses them while it runs; a dialog with nothing queued counts as
 * cancelled. Results are compared with the report and export functions called directly, with the
 * words of the PDF, or with the files on disk.
 */
#include "core/output/project_export.h"
#include "core/output/project_report.h"
#include "gui/platform/print_preview.h"
#include "main_window_fixture.h"
#include "support/pdf_file.h"

#include <QPushButton>
#include <map>

namespace tarvio::gui::test {
namespace {

using tarvio::test::PdfPageCount;
using tarvio::test::ReadBytes;

// The main window with its print preview, on a balanced project of numbered risers.
class ProjectOutputTest : public MainWindowTest {
protected:
    TMainF& StartWithPreview() {
        // The window has to exist first, since the preview is created on it and then attached to
        // it.
        Start();
        preview = new TTiskF(window.get());
        window->AttachPrintPreview(preview);
        return *window;
    }

    void OpenRisers(int count) {
        TProject project;
        project.Name = u"School";
        project.State = 2;
        project.Input_Pressure = 45000;
        project.Branch_Count = count;
        // Slot 0 is not a numbered riser, so filling starts at 1. Slot 3, for example, becomes
        // "Riser 3" with a requested flow of 300.
        for (int slot = 1; slot <= count; ++slot) {
            project.Branches[slot].Name = u"Riser " + FromUtf8(std::to_string(slot));
            project.Branches[slot].Request_Flow = 100.0 * slot;
        }
        const auto path = scratch / "school.proj";
        // A failed assertion here leaves only this helper; the calling test carries on, though it
        // is marked as failed.
        ASSERT_TRUE(WriteProject(path, project));
        OpenThroughDialog(path);
    }

    // The user confirms the print dialog with printing into that PDF file.
    void ChoosePdf(const std::filesystem::path& pdf) {
        // The confirmation and the file name belong together: queue both before the print command
        // is triggered.
        dialogs.printerSetups.push_back(true);
        dialogs.printFiles.push_back(FromPath(pdf));
    }

    // The user presses the preview's Print button, or closes the preview without it.
    void PressPrint(bool print = true) {
        // Runs while the preview is up, so shownLines holds what the user saw at that moment,
        // whatever the preview contains later.
        dialogs.modals.push_back([this, print](QDialog& dialog) {
            shownLines = preview->Lines();
            if (!print)
                return false;
            dialog.findChild<QPushButton*>("Print")->click();
            // The button's own effect on the dialog decides the outcome, so the result is read
            // after the click.
            return dialog.result() == QDialog::Accepted;
        });
    }

    // Keeps the order of the calls, so a test can check which dialog came first and not just how
    // many there were.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const auto& call : dialogs.calls)
            kinds.push_back(call.kind);
        return kinds;
    }

    TTiskF* preview = nullptr;
    std::vector<Text> shownLines;
};

TEST_F(ProjectOutputTest, PrintShowsTheProjectReportWithTheShownStateAndPrintsOnlyOnPrint) {
    StartWithPreview();
    OpenRisers(11);
    dialogs.calls.clear();
    const auto pdf = scratch / "report.pdf";
    ChoosePdf(pdf);
    PressPrint(false);
    Trigger("menuitemPrint");
    // The print dialog comes before the preview, and closing the preview brings up nothing
    // further.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::PrinterSetup, Kind::Modal}));
    const std::vector<Text> expected =
        ProjectReport(window->Project(), u"Balanced project").Lines();
    EXPECT_EQ(shownLines, expected);
    EXPECT_EQ(preview->Lines(), expected);
    // Looks into the expected lines themselves. Comparing two reports built by the same function
    // would not show that the state text had reached either of them.
    EXPECT_NE(
        std::find(expected.begin(), expected.end(), u"State of Project     : Balanced project  "),
        expected.end());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// No printer setup is queued, so the print dialog is cancelled. The line put into the preview
// beforehand would be gone if a report had been built anyway.
TEST_F(ProjectOutputTest, CancellingThePrintDialogBuildsNoReport) {
    StartWithPreview();
    OpenRisers(3);
    preview->ShowLines({u"the report before"});
    dialogs.calls.clear();
    Trigger("menuitemPrint");
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::PrinterSetup});
    EXPECT_EQ(preview->Lines(), std::vector<Text>{u"the report before"});
}

TEST_F(ProjectOutputTest, PrintFromThePreviewPrintsTheReportIntoThePdfOfThePrintDialog) {
    StartWithPreview();
    OpenRisers(25);
    const auto pdf = scratch / "report.pdf";
    ChoosePdf(pdf);
    PressPrint();
    Trigger("menuitemPrint");
    EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());
    // 25 risers at ten a page fill pages of 10, 10 and 5.
    ASSERT_EQ(PdfPageCount(pdf), 3);
    // Ten risers a page, each page under its own head.
    const auto layout = tarvio::test::PdfWords(pdf);
    // Joins each "Page" or "Riser" with the word after it, so "Riser" followed by "11" is stored
    // as "Riser 11" with its page. A pair that occurs again keeps its last page, and a missing
    // pair reads as 0, which matches no expected page.
    std::map<std::string, int> pageOf;
    // Stops one word early because the body reads the next word. Written as i + 1 < size, it also
    // holds for an empty list, where size - 1 would wrap around.
    for (size_t i = 0; i + 1 < layout.words.size(); ++i)
        if (layout.words[i].text == "Page" || layout.words[i].text == "Riser")
            pageOf[layout.words[i].text + " " + layout.words[i + 1].text] = layout.words[i].page;
    EXPECT_EQ(pageOf["Page 1"], 1);
    EXPECT_EQ(pageOf["Page 2"], 2);
    EXPECT_EQ(pageOf["Page 3"], 3);
    EXPECT_EQ(pageOf["Riser 10"], 1);
    EXPECT_EQ(pageOf["Riser 11"], 2);
    EXPECT_EQ(pageOf["Riser 25"], 3);
}

TEST_F(ProjectOutputTest, APrinterFailureShowsTheLookedUpPrintErrorOnce) {
    OwnProgramFolder(); // the lookup rebuilds the language's to-do file there
    // The settings file is written before the start, so the window comes up in language 1, whose
    // texts the messages below expect.
    std::filesystem::create_directories(scratch / "config" / "Tarvio User Software");
    tarvio::test::WriteBytes(scratch / "config" / "Tarvio User Software" / "QorbelTarvio.ini",
                             "[Options]\nLanguage=1\n");
    StartWithPreview();
    OpenRisers(3);
    dialogs.calls.clear();
    // The folder does not exist, so the PDF cannot be created there. The last check makes sure
    // that the attempt did not create the folder either.
    ChoosePdf(scratch / "missing" / "report.pdf");
    PressPrint();
    Trigger("menuitemPrint");
    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ToUtf8(messages[0].text), "Druckfehler");
    EXPECT_EQ(ToUtf8(messages[0].caption), "Fehler");
    EXPECT_FALSE(std::filesystem::exists(scratch / "missing"));
}

// One row supplies the menu command, what its save dialog must show and the file that must result.
// Three tests loop over the same rows.
struct ExportCase {
    const char* item;
    ExportFormat format;
    const char* filter;
    const char* suffix;
    const char* written; // the name the writer makes of "list"
};

// The HTML filter accepts two endings, but the suggested suffix and the written file both use
// "htm".
const ExportCase kExports[] = {
    {"menuitemExportXls", ExportFormat::Xls, "XLS Files|*.xls", "xls", "list.xls"},
    {"menuitemExportHtml", ExportFormat::Html, "HTML Files|*.htm;*.html", "htm", "list.htm"},
    {"menuitemExportCsv", ExportFormat::Csv, "CSV Files|*.csv", "csv", "list.csv"},
};

TEST_F(ProjectOutputTest, EachExportWritesTheBytesOfTheProjectExportThroughItsSaveDialog) {
    StartWithPreview();
    OpenRisers(4);
    for (const ExportCase& export_ : kExports) {
        dialogs.calls.clear();
        // The chosen name has no ending; the writer adds it, so "list" becomes "list.xls" in the
        // first round.
        dialogs.fileNames.push_back(FromPath(scratch / "list"));
        Trigger(export_.item);
        const auto saves = dialogs.CallsOf(Kind::Save);
        ASSERT_EQ(saves.size(), 1u) << export_.item;
        EXPECT_EQ(ToUtf8(saves[0].caption), export_.filter);
        EXPECT_EQ(ToUtf8(saves[0].text), export_.suffix);
        EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty()) << export_.item;

        const auto expected = scratch / "expected";
        // The reference file gets a base name of its own, so it cannot overwrite the exported one,
        // and the two are then compared byte for byte.
        ASSERT_TRUE(SaveProjectExport(ProjectExportTable(window->Project()), FromPath(expected),
                                      export_.format));
        const std::string suffix = std::string(".") + export_.suffix;
        EXPECT_EQ(ReadBytes(scratch / export_.written), ReadBytes(scratch / ("expected" + suffix)))
            << export_.item;
    }
}

// No file name is queued, which cancels each save dialog. The calls are not cleared between the
// rounds, so all three dialogs are counted together.
TEST_F(ProjectOutputTest, CancellingTheSaveDialogWritesNothing) {
    StartWithPreview();
    OpenRisers(2);
    for (const ExportCase& export_ : kExports)
        Trigger(export_.item);
    EXPECT_EQ(dialogs.CallsOf(Kind::Save).size(), 3u);
    for (const ExportCase& export_ : kExports)
        EXPECT_FALSE(std::filesystem::exists(scratch / export_.written)) << export_.item;
}

// The user picks "list.txt", but the writer makes "list.txt.csv" of it. It is that longer name
// which must appear in the question, since that is the file about to be replaced.
TEST_F(ProjectOutputTest, TheNameTheWriterExtendsIsAskedAboutBeforeItIsReplaced) {
    StartWithPreview();
    OpenRisers(2);
    const auto written = scratch / "list.txt.csv";
    tarvio::test::WriteBytes(written, "old");
    dialogs.fileNames.push_back(FromPath(scratch / "list.txt"));
    Trigger("menuitemExportCsv");
    const auto questions = dialogs.CallsOf(Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(ToUtf8(questions[0].text).find(written.string()), std::string::npos);
    EXPECT_EQ(ReadBytes(written), "old");
    EXPECT_FALSE(std::filesystem::exists(scratch / "list.txt"));

    // The same choice again, this time with a Yes queued. In the first round no answer was queued
    // and the old content stayed.
    dialogs.fileNames.push_back(FromPath(scratch / "list.txt"));
    dialogs.answers.push_back(true);
    Trigger("menuitemExportCsv");
    EXPECT_NE(ReadBytes(written), "old");
}

TEST_F(ProjectOutputTest, AnExportThatCannotBeWrittenShowsTheError) {
    StartWithPreview();
    OpenRisers(2);
    for (const ExportCase& export_ : kExports) {
        dialogs.calls.clear();
        dialogs.fileNames.push_back(FromPath(scratch / "missing" / "list"));
        Trigger(export_.item);
        const auto messages = dialogs.CallsOf(Kind::Message);
        ASSERT_EQ(messages.size(), 1u) << export_.item;
        // The message names the file that was actually tried, such as "missing/list.xls", and not
        // the shorter name chosen in the dialog.
        EXPECT_EQ(ToUtf8(messages[0].text),
                  "Error - cannot open file\n" + (scratch / "missing" / export_.written).string());
        EXPECT_EQ(ToUtf8(messages[0].caption), "Error");
    }
}

} // namespace
} // namespace tarvio::gui::test
