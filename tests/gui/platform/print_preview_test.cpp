/*
 * Drives the print preview without a real printer. Lines go in through ShowLines, are read back
 * from Lines() and from the text box, and are printed by PrintPreviewText into a PDF whose page
 * count and words are then read. For that, the preview's printer must be set to a PDF file and the
 * lines shown before printing starts. A failing printer has to surface as an Error.
 */
#include "core/common/error.h"
#include "core/lang/message_catalogue.h"
#include "core/output/report_lines.h"
#include "gui/platform/print_preview.h"
#include "gui/platform/qt_text.h"
#include "support/pdf_file.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

using tarvio::test::ScratchFolder;

class PrintPreviewTest : public ::testing::Test {
protected:
    // Records a failure for a missing child but still returns null, since a fatal assertion cannot
    // be used in a function that returns a value.
    template <class T> T* Child(const char* name) {
        T* child = preview.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The printer set to print into a PDF file, as the print dialog's PDF choice leaves it.
    std::filesystem::path PrintIntoPdf(const std::string& name) {
        const auto pdf = scratch / name;
        preview.Printer().setOutputFormat(QPrinter::PdfFormat);
        // Only the name is set here, so a path in a missing folder passes and fails later, when
        // printing starts.
        preview.Printer().setOutputFileName(ToQString(FromPath(pdf)));
        return pdf;
    }

    // The application object comes before the preview that needs it.
    struct Application {
        Application() { tarvio::test::EnsureApplication(); }
    } application;
    ScratchFolder scratch;
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    TTiskF preview;
};

// The text with every run of blanks made one blank, as a reader of the PDF's text sees words.
std::string Words(const std::string& text) {
    // Blanks at the start are dropped, and "Project   : School" becomes "Project : School". Only
    // the blank itself is folded, so the form feeds between pages survive.
    std::string words;
    for (const char c : text)
        if (c != ' ' || (!words.empty() && words.back() != ' '))
            words += c;
    return words;
}

// Three pages of a report: its first line, then the page-break entries.
std::vector<Text> ThreePages() {
    // Two page-break entries make three pages. The trailing blanks and the nearly empty lines
    // matter to the test that wants each line back unchanged.
    return {u" ",
            u"Project              : School   ",
            u"Riser A",
            Text(kPageBreakLine),
            u"",
            u"Riser B",
            Text(kPageBreakLine),
            u"",
            u"Riser C  "};
}

TEST_F(PrintPreviewTest, ShowsTheLinesAsTheyStandAndKeepsThemForPrinting) {
    // Shown first so that the checks below fail if a second ShowLines appended instead of
    // replacing.
    preview.ShowLines({u"old", u"lines"});
    const std::vector<Text> lines = ThreePages();
    preview.ShowLines(lines);
    EXPECT_EQ(preview.Lines(), lines);
    // Nine lines must give nine pieces, so an extra newline at the end of the box's text would
    // fail the size check.
    const QStringList shown = Child<QPlainTextEdit>("R_Out")->toPlainText().split('\n');
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(FromQString(shown[static_cast<qsizetype>(i)]), lines[i]) << i;
    EXPECT_TRUE(Child<QPlainTextEdit>("R_Out")->isReadOnly());
}

TEST_F(PrintPreviewTest, TakesItsCaptionsFromTheCurrentLanguageWhenShown) {
    const auto folder = scratch / "program";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(tarvio::test::BuiltProgramFolder() / "language", folder / "language",
                          std::filesystem::copy_options::recursive);
    const tarvio::test::ScopedProgramFolder programFolder(folder / "");
    // The preview was built before the language is loaded, so it starts in English; the captions
    // change only with show().
    EXPECT_EQ(preview.windowTitle().toStdString(), "Print Preview");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    preview.show();
    EXPECT_EQ(preview.windowTitle().toStdString(), "Druckvorschau");
    EXPECT_EQ(Child<QPushButton>("Print")->text().toStdString(), "Drucken");
    preview.hide();
}

TEST_F(PrintPreviewTest, ThePrintButtonClosesThePreviewWithOk) {
    preview.show();
    Child<QPushButton>("Print")->click();
    EXPECT_EQ(preview.result(), QDialog::Accepted);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PrintPreviewTest, PrintsThePagesOfTheLinesIntoThePrintersPdfFile) {
    const auto pdf = PrintIntoPdf("report.pdf");
    preview.ShowLines(ThreePages());
    preview.PrintPreviewText(PrintMargins{});
    ASSERT_EQ(tarvio::test::PdfPageCount(pdf), 3);
    const std::string text = Words(tarvio::test::PdfText(pdf));
    const size_t second = text.find('\f');
    // Pages are parted by form feeds. If the first search finds none, second + 1 wraps round to 0
    // and this search fails as well, so the one check of third covers both.
    const size_t third = text.find('\f', second + 1);
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_NE(text.substr(0, second).find("Project : School"), std::string::npos);
    EXPECT_NE(text.substr(0, second).find("Riser A"), std::string::npos);
    // This piece runs from the first form feed up to the second, so Riser B must stand on the
    // second page and not merely somewhere in the text.
    EXPECT_NE(text.substr(second, third - second).find("Riser B"), std::string::npos);
    EXPECT_NE(text.substr(third).find("Riser C"), std::string::npos);
}

TEST_F(PrintPreviewTest, APrinterThatFailsRaisesPrintErrorAndLeavesNoFile) {
    // The folder named missing is not created, which is what makes the printer fail.
    const auto pdf = PrintIntoPdf("missing/report.pdf");
    preview.ShowLines(ThreePages());
    try {
        preview.PrintPreviewText(PrintMargins{});
        // Reached only if printing did not throw; without it, a silent success would pass the
        // test.
        ADD_FAILURE() << "printed into a folder that does not exist";
    } catch (const Error& error) {
        EXPECT_EQ(ToUtf8(error.Message()), "Print error");
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace tarvio::gui
