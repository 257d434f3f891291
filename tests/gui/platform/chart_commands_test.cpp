#include "core/settings/settings.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_commands.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/pdf_file.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

using Kind = ScriptedDialogs::Kind;

// A chart with its tool bar's buttons run by the commands, in a window of its own.
class ChartCommandsTest : public testing::Test {
protected:
    // Before the fixture's window is made.
    static void SetUpTestSuite() { tarvio::test::EnsureApplication(); }
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        auto* tools = new QToolBar(&window);
        layout->addWidget(tools);
        chart = new Chart(Chart::Kind::Line, Qt::blue, &window);
        chart->SetPoints({{0, 1, u"a"}, {1, 2, u"b"}});
        layout->addWidget(chart);
        buttons = AddChartButtons(*tools, {"ZoomIn", "ZoomOut", "Zoom100", "Title", "Print",
                                           "ExportPng", "ExportSvg", "Copy"});
        commands.Connect(buttons, *chart, settings);
    }
    void Print(const std::optional<std::filesystem::path>& pdf) {
        dialogs.printerSetups.push_back(true);
        dialogs.printFiles.push_back(pdf ? std::optional<Text>(FromPath(*pdf)) : std::nullopt);
        buttons[4]->trigger();
    }

    tarvio::test::ScratchFolder scratch;
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    ScriptedDialogs dialogs;
    Settings settings;
    QWidget window;
    Chart* chart = nullptr;
    ChartButtons buttons{};
    ChartCommands commands{dialogs, window};
};

TEST_F(ChartCommandsTest, ThePrinterKeepsItsSetupFromOnePrintToTheNext) {
    const auto pdf = scratch / "chart.pdf";
    Print(pdf);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::filesystem::remove(pdf);
    // Confirmed without choosing again: the same printer, into the same file.
    Print(std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());
}

// The PDF file names the chart, by its axis and its title, and the program as its author.
TEST_F(ChartCommandsTest, APdfNamesTheChartAndTheProgram) {
    chart->SetLeftTitle(u"Pressure [kPa]");
    chart->SetTitleLines({u"Kotelna \u010D. 2"});
    const auto pdf = scratch / "chart.pdf";
    Print(pdf);
    const std::string info = tarvio::test::PopplerOutput("pdfinfo", pdf);
    EXPECT_NE(info.find("Title:           Pressure [kPa]: Kotelna \xC4\x8D. 2\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Author:          Tarvio User Software 15.2.0\n"), std::string::npos)
        << info;
    EXPECT_EQ(tarvio::test::PdfPageCount(pdf), 1);
}

TEST_F(ChartCommandsTest, ACancelledSetupPrintsNothingAndAFailedPrintSaysSo) {
    dialogs.printerSetups.push_back(false);
    buttons[4]->trigger();
    EXPECT_EQ(dialogs.CallsOf(Kind::PrinterSetup).size(), 1u);
    EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());

    Print(scratch / "missing folder" / "chart.pdf");
    const auto messages = dialogs.CallsOf(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Print error");
    EXPECT_EQ(messages[0].caption, u"Error");
}

// The box of a printed chart's words: from the left of the left axis's labels to the right of
// the last label under the chart, from the top of the title to the bottom of those labels.
struct WordBox {
    double left = 1e9;
    double top = 1e9;
    double right = 0;
    double bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

WordBox BoxOf(const std::vector<tarvio::test::PdfWord>& words) {
    WordBox box;
    for (const auto& word : words) {
        box.left = std::min(box.left, word.xMin);
        box.top = std::min(box.top, word.yMin);
        box.right = std::max(box.right, word.xMax);
        box.bottom = std::max(box.bottom, word.yMax);
    }
    return box;
}

TEST_F(ChartCommandsTest, APrintedChartIsLandscapeUnderItsHeaderInItsProportionsOnTheScreen) {
    chart->SetPoints({{0, 1, u"A0"}, {1, 2, u"A1"}, {2, 1, u"A2"}, {3, 3, u"A3"}, {4, 2, u"A4"}});
    chart->SetBottomAxis({-0.5, 4.5});
    chart->SetLeftAxis({0, 4});
    chart->SetTitleLines({u"Boiler room"});
    chart->SetPrintHeader(u"Place: Boiler room · Sensor: DP-20931");
    settings.printLeft = settings.printRight = settings.printTop = settings.printBottom = 20;
    window.show();
    const double margin = 20 * 72 / 25.4;
    // Wide and square on the screen.
    for (const QSize size : {QSize(900, 300), QSize(500, 500)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        chart->setFixedSize(size);
        QCoreApplication::processEvents();
        const auto pdf = scratch / "proportions.pdf";
        Print(pdf);
        ASSERT_EQ(tarvio::test::PdfPageCount(pdf), 1);
        const tarvio::test::PdfLayout layout = tarvio::test::PdfWords(pdf);
        // A4 across.
        EXPECT_NEAR(layout.pageWidth, 841.9, 1);
        // The header's words are those on the line of its first.
        const auto first = std::find_if(layout.words.begin(), layout.words.end(),
                                        [](const auto& word) { return word.text == "Place:"; });
        ASSERT_NE(first, layout.words.end());
        std::vector<tarvio::test::PdfWord> header;
        std::vector<tarvio::test::PdfWord> drawn;
        for (const auto& word : layout.words)
            (std::abs(word.yMin - first->yMin) < 1 ? header : drawn).push_back(word);
        ASSERT_EQ(header.size(), 6u);
        EXPECT_EQ(header.back().text, "DP-20931");
        const WordBox chartBox = BoxOf(drawn);
        // The header at the top margin, the chart below it.
        EXPECT_NEAR(header[0].xMin, margin, 2);
        EXPECT_NEAR(header[0].yMin, margin, 4);
        EXPECT_GT(chartBox.top, header[0].yMax);
        EXPECT_GE(chartBox.left, margin);
        EXPECT_LE(chartBox.right, 841.9 - margin);
        EXPECT_LE(chartBox.bottom, 595.3 - margin);
        // As high for its width as on the screen: within a tenth.
        const double screen = double(size.height()) / size.width();
        EXPECT_NEAR(chartBox.Height() / chartBox.Width() / screen, 1, 0.1);
        std::filesystem::remove(pdf);
    }
    // The chart on the screen kept its size.
    EXPECT_EQ(chart->size(), QSize(500, 500));
}

TEST_F(ChartCommandsTest, ExportsWriteTheChartAsShownUnderTheirExtensions) {
    window.resize(600, 400);
    window.show();
    QCoreApplication::processEvents();
    const struct {
        size_t button;
        const char* extension;
        const char16_t* filter;
        const char* start;
    } formats[] = {{5, "png", u"PNG images|*.png", "\x89PNG"},
                   {6, "svg", u"SVG images|*.svg", "<?xml"}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.extension);
        const auto written = scratch / (std::string("chart.") + format.extension);
        dialogs.calls.clear();
        dialogs.fileNames.push_back(scratch / "chart");
        buttons[format.button]->trigger();
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].caption, format.filter);
        const std::string bytes = tarvio::test::ReadBytes(written);
        EXPECT_EQ(bytes.rfind(format.start, 0), 0u);
        if (format.extension == std::string("png"))
            EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bytes)).size(), chart->size());
        else
            EXPECT_NE(bytes.find("<svg "), std::string::npos);

        // Over the file the name stands for, only when the user agrees.
        tarvio::test::WriteBytes(written, "kept");
        dialogs.calls.clear();
        dialogs.fileNames.push_back(scratch / "chart");
        dialogs.answers.push_back(false);
        buttons[format.button]->trigger();
        EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
        EXPECT_EQ(tarvio::test::ReadBytes(written), "kept");

        // Into a folder that is not there.
        dialogs.calls.clear();
        const auto missing = scratch / "missing" / (std::string("chart.") + format.extension);
        dialogs.fileNames.push_back(missing);
        buttons[format.button]->trigger();
        const auto messages = dialogs.CallsOf(Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, u"Error - cannot open file\n" + FromPath(missing));
    }
}

TEST_F(ChartCommandsTest, CtrlCCopiesTheChartAsAnImage) {
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    chart->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), chart->size());
    // The button does the same.
    QGuiApplication::clipboard()->clear();
    buttons[7]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), chart->size());
}

} // namespace
} // namespace tarvio::gui
