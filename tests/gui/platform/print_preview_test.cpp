#include "core/common/error.h"
#include "core/lang/message_catalogue.h"
#include "core/output/report_lines.h"
#include "gui/platform/print_preview.h"
#include "gui/platform/qt_text.h"
#include "support/pdf_file.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

using tarvio::test::ScratchFolder;

class PrintPreviewTest : public ::testing::Test {
protected:
    template <class T> T* Child(const char* name) {
        T* child = preview.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Press(const char* action) { Child<QAction>(action)->trigger(); }

    // The printer set to print into a PDF file, as the print dialog's PDF choice leaves it.
    std::filesystem::path PrintIntoPdf(const std::string& name) {
        const auto pdf = scratch / name;
        preview.Printer().setOutputFormat(QPrinter::PdfFormat);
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
    std::string words;
    for (const char c : text)
        if (c != ' ' || (!words.empty() && words.back() != ' '))
            words += c;
    return words;
}

// Three pages of a report: its first line, then the page-break entries.
std::vector<Text> ThreePages() {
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

// A report of numbered lines without a page break: the printing starts the next page where a
// page is full.
std::vector<Text> Lines(int count) {
    std::vector<Text> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(u"Line " + FromUtf8(std::to_string(i)));
    return lines;
}

TEST_F(PrintPreviewTest, ShowsThePagesOfTheLinesAsTheyPrintAndKeepsTheLines) {
    for (const auto& [lines, pages] :
         {std::pair{ThreePages(), 3}, {Lines(10), 1}, {Lines(200), 3}, {std::vector<Text>{}, 1}}) {
        const auto pdf = PrintIntoPdf("pages.pdf");
        preview.ShowLines(lines, Settings{});
        EXPECT_EQ(preview.Lines(), lines);
        EXPECT_EQ(preview.PageCount(), pages) << lines.size() << " lines";
        EXPECT_EQ(Child<QLabel>("diaPageCount")->text().toStdString(),
                  "/ " + std::to_string(pages));
        preview.PrintPreviewText();
        EXPECT_EQ(tarvio::test::PdfPageCount(pdf), pages) << lines.size() << " lines";
    }
}

TEST_F(PrintPreviewTest, GoesFromPageToPageAndBackToTheFirstForTheNextReport) {
    preview.ShowLines(Lines(300), Settings{});
    ASSERT_EQ(preview.PageCount(), 4);
    auto* number = Child<QSpinBox>("diaPageNumber");
    const auto expectOn = [&](int page) {
        EXPECT_EQ(preview.CurrentPage(), page);
        EXPECT_EQ(number->value(), page);
        EXPECT_EQ(Child<QAction>("diaPreviousPage")->isEnabled(), page > 1);
        EXPECT_EQ(Child<QAction>("diaFirstPage")->isEnabled(), page > 1);
        EXPECT_EQ(Child<QAction>("diaNextPage")->isEnabled(), page < 4);
        EXPECT_EQ(Child<QAction>("diaLastPage")->isEnabled(), page < 4);
    };
    expectOn(1);
    const std::pair<const char*, int> steps[] = {{"diaNextPage", 2},     {"diaNextPage", 3},
                                                 {"diaPreviousPage", 2}, {"diaLastPage", 4},
                                                 {"diaFirstPage", 1},    {"diaPreviousPage", 1}};
    for (const auto& [action, page] : steps) {
        SCOPED_TRACE(action);
        Press(action);
        expectOn(page);
    }
    number->setValue(3);
    expectOn(3);
    preview.ShowLines(ThreePages(), Settings{});
    expectOn(1);
    EXPECT_EQ(number->maximum(), 3);
}

TEST_F(PrintPreviewTest, ZoomsInAndOutAndFitsThePageOrItsWidth) {
    preview.ShowLines(ThreePages(), Settings{});
    preview.show();
    QGuiApplication::processEvents();
    auto* pages = Child<QPrintPreviewWidget>("R_Out");
    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
    const double fitted = pages->zoomFactor();
    Press("diaZoomIn");
    EXPECT_NEAR(pages->zoomFactor(), fitted * 1.25, 1e-9);
    Press("diaZoomOut");
    Press("diaZoomOut");
    EXPECT_NEAR(pages->zoomFactor(), fitted / 1.25, 1e-9);
    Press("diaFitPage");
    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_LT(pages->zoomFactor(), fitted);
    Press("diaFitWidth");
    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_NEAR(pages->zoomFactor(), fitted, 1e-9);
    preview.hide();
}

TEST_F(PrintPreviewTest, ShowsAndPrintsOnThePaperAndInTheOrientationOfThePageSetUp) {
    struct Case {
        const char16_t* paper;
        int32_t orientation;
        double pageWidthPoints;
    };
    for (const Case& c : {Case{u"A4", kPortrait, 595.3}, Case{u"A4", kLandscape, 841.9},
                          Case{u"Letter", kPortrait, 612}, Case{u"A5", kLandscape, 595.3}}) {
        SCOPED_TRACE(ToUtf8(c.paper) + (c.orientation == kLandscape ? " landscape" : ""));
        Settings settings;
        settings.printPaper = c.paper;
        settings.printOrientation = c.orientation;
        const auto pdf = PrintIntoPdf("set-up.pdf");
        preview.ShowLines(ThreePages(), settings);
        const QPageLayout layout = preview.Printer().pageLayout();
        EXPECT_EQ(layout.pageSize().key(), ToQString(c.paper));
        EXPECT_EQ(layout.orientation() == QPageLayout::Landscape, c.orientation == kLandscape);
        preview.PrintPreviewText();
        EXPECT_NEAR(tarvio::test::PdfWords(pdf).pageWidth, c.pageWidthPoints, 0.5);
        EXPECT_EQ(tarvio::test::PdfPageCount(pdf), 3);
    }
}

TEST_F(PrintPreviewTest, FitsAScreenOf1024x600) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(preview.width(), std::min(available.width(), 1024));
    EXPECT_LE(preview.height() + 40, std::min(available.height(), 600));
    EXPECT_GE(preview.width(), 640);
}

TEST_F(PrintPreviewTest, TakesItsCaptionsFromTheCurrentLanguageWhenShown) {
    const auto folder = scratch / "program";
    std::filesystem::create_directories(folder);
    std::filesystem::copy(tarvio::test::BuiltProgramFolder() / "language", folder / "language",
                          std::filesystem::copy_options::recursive);
    const tarvio::test::ScopedProgramFolder programFolder(folder / "");
    EXPECT_EQ(preview.windowTitle().toStdString(), "Print Preview");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    preview.show();
    EXPECT_EQ(preview.windowTitle().toStdString(), "Druckvorschau");
    EXPECT_EQ(Child<QPushButton>("Print")->text().toStdString(), "Drucken");
    EXPECT_EQ(Child<QAction>("diaNextPage")->text().toStdString(), "Nächste Seite");
    EXPECT_EQ(Child<QAction>("diaFitPage")->text().toStdString(), "Ganze Seite");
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
    preview.ShowLines(ThreePages(), Settings{});
    preview.PrintPreviewText();
    ASSERT_EQ(tarvio::test::PdfPageCount(pdf), 3);
    const std::string text = Words(tarvio::test::PdfText(pdf));
    const size_t second = text.find('\f');
    const size_t third = text.find('\f', second + 1);
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_NE(text.substr(0, second).find("Project : School"), std::string::npos);
    EXPECT_NE(text.substr(0, second).find("Riser A"), std::string::npos);
    EXPECT_NE(text.substr(second, third - second).find("Riser B"), std::string::npos);
    EXPECT_NE(text.substr(third).find("Riser C"), std::string::npos);
}

TEST_F(PrintPreviewTest, APrinterThatFailsRaisesPrintErrorAndLeavesNoFile) {
    preview.ShowLines(ThreePages(), Settings{});
    const auto pdf = PrintIntoPdf("missing/report.pdf");
    try {
        preview.PrintPreviewText();
        ADD_FAILURE() << "printed into a folder that does not exist";
    } catch (const Error& error) {
        EXPECT_EQ(ToUtf8(error.Message()), "Print error");
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace tarvio::gui
