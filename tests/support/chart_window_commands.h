/*
 * Tests shared by the windows with charts: zooming, titles, exports, printing, scrolling, texts
 * and refused files. They are typed test patterns, so nothing runs until a window's Kind is
 * instantiated with them; Kind supplies the command names, the sample files and the expected
 * texts. A test typically opens a file through the main window, queues the dialog answers,
 * triggers the window's commands by name and compares the outcome with the state before, in places
 * checking that the other charts stayed as they were. Tests that show the window hide it again at
 * the end.
 */
#pragma once

#include "core/lang/message_catalogue.h"
#include "core/project/project_file.h"
#include "gui/platform/chart_scroll_bar.h"
#include "support/chart_gestures.h"
#include "support/pdf_file.h"
#include "support/test_folders.h"
#include "support/window_commands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QSize>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tarvio::test {

// The commands that the windows with charts share, run on the window that Kind tells (see
// WindowCommandsTest). Besides what WindowCommandsTest asks of Kind: kExports with the CSV
// export first; WriteExported(path), a file whose table exports as kExportedCsv (UTF-8 here) and
// whose HTML export holds kExportedHtml; kPrinted, for each chart the title, the axis title and
// the first label its print shows; kTabs, kTexts and kTitle, the texts of the tabs, of some
// commands and of the caption when the window is shown, and kGermanFirstTab and kGermanTitle
// in German; kFileMenuLookups, the first texts the window's File menu looks up when shown, in
// their order; kOtherKind and WriteOtherKind(path), a file of the other records window.
template <class Kind> class ChartWindowCommands : public WindowCommandsTest<Kind> {
protected:
    // Follows the table of buttons in Kind, so the loops below cover a further chart as soon as it
    // is listed there; Charts() has to give the charts in the same order.
    static constexpr size_t kChartCount = std::size(Kind::kCharts);

    // The bounds of a zoom by `factor` around the middle of the bounds of Zoom 100%.
    static AxisBounds ZoomedAround(const AxisBounds& full, double factor) {
        // Bounds 0 to 100 at factor 1.44 give the middle 50 and the half 50 / 1.44 = 34.72, thus
        // 15.28 to 84.72. Factor 1 gives the full bounds back.
        const double middle = (full.minimum + full.maximum) / 2;
        const double half = (full.maximum - full.minimum) / 2 / factor;
        return {middle - half, middle + half};
    }
    static void ExpectBounds(const AxisBounds& actual, const AxisBounds& expected,
                             const char* axis) {
        // Relative to the span, since the axes differ in scale: a span of 100 allows 1e-4, one of
        // 5 allows 5e-6.
        const double tolerance = 1e-6 * (expected.maximum - expected.minimum);
        EXPECT_NEAR(actual.minimum, expected.minimum, tolerance) << axis;
        EXPECT_NEAR(actual.maximum, expected.maximum, tolerance) << axis;
    }
};

TYPED_TEST_SUITE_P(ChartWindowCommands);

TYPED_TEST_P(ChartWindowCommands, ZoomInAndOutAroundTheMiddleAndBack) {
    this->OpenFromMain(this->File("zoom", 100));
    for (size_t index = 0; index < this->kChartCount; ++index) {
        const ChartButtonNames& buttons = TypeParam::kCharts[index];
        SCOPED_TRACE(buttons.zoomIn);
        this->ShowChartTab(index);
        // Bounds of all charts are kept, left and bottom, because the zoom of one must not move
        // the others.
        std::vector<std::pair<AxisBounds, AxisBounds>> before;
        for (const gui::Chart* chart : this->Charts())
            before.emplace_back(chart->LeftAxis(), chart->BottomAxis());
        const gui::Chart& chart = *this->Charts()[index];
        // Factors are counted from Zoom 100%, not from the step before: two presses of Zoom In
        // make 1.2 * 1.2 = 1.44, and one of Zoom Out leads back to 1.2.
        const struct {
            const char* button;
            double factor;
        } steps[] = {{buttons.zoomIn, 1.2},
                     {buttons.zoomIn, 1.44},
                     {buttons.zoomOut, 1.2},
                     {buttons.zoom100, 1}};
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message() << step.button << " to " << step.factor);
            this->Trigger(step.button);
            this->ExpectBounds(chart.LeftAxis(),
                               this->ZoomedAround(before[index].first, step.factor), "left");
            this->ExpectBounds(chart.BottomAxis(),
                               this->ZoomedAround(before[index].second, step.factor), "bottom");
        }
        // Back at 100 %, and every other chart as it was all along.
        for (size_t other = 0; other < this->kChartCount; ++other) {
            this->ExpectBounds(this->Charts()[other]->LeftAxis(), before[other].first, "left");
            this->ExpectBounds(this->Charts()[other]->BottomAxis(), before[other].second, "bottom");
        }
    }
    this->Tested().hide();
}

TYPED_TEST_P(ChartWindowCommands, EveryChartKeepsItsTicksFewThoughZoomedFarOut) {
    this->OpenFromMain(this->File("far", 100));
    for (size_t index = 0; index < this->kChartCount; ++index) {
        const ChartButtonNames& buttons = TypeParam::kCharts[index];
        SCOPED_TRACE(buttons.zoomOut);
        this->ShowChartTab(index);
        // Going through the buttons tests the window's wiring along with the chart. The helper
        // asks for a span over 1000 times the first: 20 doublings by right-click make 2^20, about
        // a million, and 60 presses at 1.2 make about 56,000.
        ZoomFarOutAndBack(
            *this->Charts()[index], [&] { this->Trigger(buttons.zoomOut); },
            [&] { this->Trigger(buttons.zoom100); });
    }
    this->Tested().hide();
}

TYPED_TEST_P(ChartWindowCommands, TitleTakesTheTypedTextOrKeepsItsFirstLineOnCancel) {
    this->OpenFromMain(this->File("title", 3));
    for (size_t index = 0; index < this->kChartCount; ++index) {
        const ChartButtonNames& buttons = TypeParam::kCharts[index];
        SCOPED_TRACE(buttons.title);
        gui::Chart& chart = *this->Charts()[index];
        // Two lines, so that a cancelled dialog has something to drop: it leaves the first line
        // alone and not the title as it was.
        chart.SetTitleLines({u"First line", u"Second line"});
        std::vector<std::vector<Text>> before;
        for (const gui::Chart* each : this->Charts())
            before.push_back(each->TitleLines());
        this->dialogs.calls.clear();
        // An empty optional is the cancelled dialog; the text queued next is one confirmed.
        this->dialogs.inputs.push_back(std::nullopt);
        this->Trigger(buttons.title);
        EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u"First line"});
        this->dialogs.inputs.push_back(Text(u"Riser 4 after balancing"));
        this->Trigger(buttons.title);
        EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u"Riser 4 after balancing"});
        for (size_t other = 0; other < this->kChartCount; ++other) {
            if (other != index) {
                EXPECT_EQ(this->Charts()[other]->TitleLines(), before[other]) << other;
            }
        }
        ASSERT_EQ(this->dialogs.calls.size(), 2u);
        for (const auto& call : this->dialogs.calls) {
            EXPECT_EQ(call.kind, gui::ScriptedDialogs::Kind::Input);
            EXPECT_EQ(call.caption, u"Change title");
            EXPECT_EQ(call.text, u"New title");
        }
    }
}

TYPED_TEST_P(ChartWindowCommands, ExportsWriteTheTableUnderTheirExtensions) {
    using Kind = gui::ScriptedDialogs::Kind;
    const auto source = this->scratch / (std::string("export") + TypeParam::kExtension);
    ASSERT_TRUE(TypeParam::WriteExported(source));
    this->OpenFromMain(source);
    for (const ExportCommandName& c : TypeParam::kExports) {
        SCOPED_TRACE(c.command);
        this->dialogs.calls.clear();
        // Named without an extension, so the check below shows that the command adds its own. One
        // call is expected, the file dialog: neither a question nor a message.
        this->dialogs.fileNames.push_back(FromPath(this->scratch / "list"));
        this->Trigger(c.command);
        const auto written = this->scratch / (std::string("list.") + c.extension);
        ASSERT_TRUE(std::filesystem::exists(written));
        ASSERT_EQ(this->dialogs.calls.size(), 1u);
        EXPECT_EQ(this->dialogs.calls[0].caption, c.filter);
        // The status line says where the file went.
        EXPECT_EQ(this->Status(), "Exported to " + written.string());
    }
    // The expected text is kept as UTF-8 and compared as the UTF-16LE bytes the export writes; the
    // HTML file need merely contain its part.
    EXPECT_EQ(ReadBytes(this->scratch / "list.csv"), Utf16Le(TypeParam::kExportedCsv, false));
    EXPECT_NE(ReadBytes(this->scratch / "list.htm").find(Utf16Le(TypeParam::kExportedHtml, false)),
              std::string::npos);
    // Over a file the dialog did not ask about, only when the user agrees.
    const std::string before = ReadBytes(this->scratch / "list.csv");
    // Another table is opened first: exporting the same one would write the same bytes, and an
    // overwritten file could not be told from a kept one.
    this->OpenFromMain(this->File("other", 1));
    this->dialogs.calls.clear();
    this->dialogs.fileNames.push_back(FromPath(this->scratch / "list"));
    this->dialogs.answers.push_back(false);
    this->Trigger(TypeParam::kExports[0].command);
    EXPECT_EQ(this->dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_EQ(ReadBytes(this->scratch / "list.csv"), before);
    // A folder that does not exist.
    this->dialogs.calls.clear();
    this->dialogs.fileNames.push_back(FromPath(this->scratch / "missing" / "list.csv"));
    this->Trigger(TypeParam::kExports[0].command);
    ASSERT_EQ(this->dialogs.CallsOf(Kind::Message).size(), 1u);
    EXPECT_EQ(this->dialogs.CallsOf(Kind::Message)[0].text,
              u"Error - cannot open file\n" + FromPath(this->scratch / "missing" / "list.csv"));
    EXPECT_EQ(this->Status().find("missing"), std::string::npos);
}

TYPED_TEST_P(ChartWindowCommands, EachChartPrintsToPdfWithinTheMarginsWithItsTexts) {
    // With 3500 points the bottom axis cannot label each one, so its step exceeds 1 and a print
    // that altered it would be noticed.
    this->OpenFromMain(this->File("print", 3500));
    for (size_t index = 0; index < this->kChartCount; ++index) {
        const ChartButtonNames& buttons = TypeParam::kCharts[index];
        SCOPED_TRACE(buttons.print);
        this->ShowChartTab(index);
        const gui::Chart& chart = *this->Charts()[index];
        const double step = chart.BottomIncrement();
        const QSize size = chart.size();
        const std::string name = std::string(buttons.print) + ".pdf";
        const auto pdf = this->scratch / name;
        this->dialogs.calls.clear();
        // PrintTo gives back a function; the second pair of brackets calls it at once to queue the
        // printer answer and the file.
        this->PrintTo(name)();
        this->Trigger(buttons.print);
        EXPECT_TRUE(this->dialogs.CallsOf(gui::ScriptedDialogs::Kind::Message).empty());
        ASSERT_EQ(PdfPageCount(pdf), 1);
        // The settings' margins of 25 mm on every side of the A4 sheet across: the header line
        // at the top left corner within them, the chart below it.
        const PdfLayout layout = PdfWords(pdf);
        ASSERT_FALSE(layout.words.empty());
        // Positions in a PDF are in points, 72 to the inch of 25.4 mm: 25 mm make 70.87, and the
        // sheet of 297 by 210 mm makes 841.9 by 595.3.
        const double margin = 25 * 72 / 25.4;
        const double width = 841.9;
        const double height = 595.3;
        EXPECT_NEAR(layout.pageWidth, width, 1);
        double left = width, top = height, right = 0, bottom = 0;
        for (const PdfWord& word : layout.words) {
            left = std::min(left, word.xMin);
            top = std::min(top, word.yMin);
            right = std::max(right, word.xMax);
            bottom = std::max(bottom, word.yMax);
        }
        // The header starts at the corner of the margins, which the file rounds.
        EXPECT_NEAR(left, margin, 0.01);
        EXPECT_NEAR(top, margin, 0.01);
        // These two are limits and not positions, as the chart's words may end short of the
        // margins: 771.0 to the right and 524.4 at the bottom.
        EXPECT_LE(right, width - margin);
        EXPECT_LE(bottom, height - margin);
        // The header is the first line, the chart's texts follow.
        const std::string text = PdfText(pdf);
        const std::string header = text.substr(0, text.find('\n'));
        const ChartWords& words = TypeParam::kPrinted[index];
        EXPECT_NE(header.find(words.header), std::string::npos) << header;
        // Searching from the end of the header keeps a title repeated in the header from counting
        // as the chart's own text.
        for (const char* word : {words.title, words.axis, words.firstLabel})
            EXPECT_NE(text.find(word, header.size()), std::string::npos) << word << "\n" << text;
        // The chart on screen keeps its points, its size and its step, which leaves labels out.
        EXPECT_EQ(chart.PointCount(), 3500);
        EXPECT_EQ(chart.size(), size);
        EXPECT_EQ(chart.BottomIncrement(), step);
        EXPECT_GT(step, 1);
    }
    // Cancelled, nothing is printed.
    const auto cancelled = this->scratch / "cancelled.pdf";
    for (const ChartButtonNames& buttons : TypeParam::kCharts) {
        this->dialogs.printerSetups.push_back(false);
        // A file is queued although the printer dialog is refused, so that a print going ahead
        // regardless would leave something to find.
        this->dialogs.printFiles.push_back(FromPath(cancelled));
        this->Trigger(buttons.print);
        EXPECT_FALSE(std::filesystem::exists(cancelled)) << buttons.print;
    }
    this->Tested().hide();
}

TYPED_TEST_P(ChartWindowCommands, EachChartScrollsExportsAndCopiesThePartShown) {
    using Kind = gui::ScriptedDialogs::Kind;
    this->OpenFromMain(this->File("shown", 100));
    for (size_t index = 0; index < this->kChartCount; ++index) {
        const ChartButtonNames& buttons = TypeParam::kCharts[index];
        SCOPED_TRACE(buttons.exportPng);
        this->ShowChartTab(index);
        const gui::Chart& chart = *this->Charts()[index];
        // The bar is found by the chart's object name with ScrollBar added. At 100% there is
        // nothing to scroll, so it is disabled until the zoom.
        auto* bar =
            this->Tested().template findChild<QScrollBar*>(chart.objectName() + "ScrollBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isEnabled());
        this->Trigger(buttons.zoomIn);
        this->Trigger(buttons.zoomIn);
        EXPECT_TRUE(bar->isEnabled());
        // The page step is the share of the full range in view: after two zooms of 1.2 it is 1 /
        // 1.44, about 69% of kSteps, rounded to a whole step.
        EXPECT_EQ(bar->pageStep(), std::lround(gui::ChartScrollBar::kSteps / 1.44));

        const std::string name = buttons.exportPng;
        this->dialogs.calls.clear();
        this->dialogs.fileNames.push_back(this->scratch / name);
        this->Trigger(buttons.exportPng);
        const QImage png =
            QImage(QString::fromStdString((this->scratch / (name + ".png")).string()));
        EXPECT_EQ(png.size(), chart.size());
        this->dialogs.fileNames.push_back(this->scratch / name);
        this->Trigger(buttons.exportSvg);
        const std::string svg = ReadBytes(this->scratch / (name + ".svg"));
        EXPECT_NE(svg.find("<svg "), std::string::npos);
        EXPECT_NE(svg.find("<title>" + ToUtf8(chart.TitleLines().front()) + "</title>"),
                  std::string::npos);
        EXPECT_TRUE(this->dialogs.CallsOf(Kind::Message).empty());

        // Ctrl+C on the tab shown copies its chart.
        this->Tested().activateWindow();
        // Shortcuts need an active window, hence the wait; the clipboard is emptied next so that
        // the image of the chart before cannot pass for this one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&this->Tested()));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&this->Tested(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), chart.size());

        this->Trigger(buttons.zoom100);
        EXPECT_FALSE(bar->isEnabled());
    }
    this->Tested().hide();
}

TYPED_TEST_P(ChartWindowCommands, EachShowingStartsOnTheTableWithTheTextsLookedUp) {
    this->OpenFromMain(this->File("texts", 2));
    auto& window = this->Window();
    auto* pages = window.template findChild<QTabWidget*>("PageControl1");
    // Leaves another page on top, so the 0 expected after showing proves a reset and not just the
    // starting state.
    pages->setCurrentIndex(3);
    window.show();
    EXPECT_EQ(pages->currentIndex(), 0);
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(pages->tabText(tab).toStdString(), TypeParam::kTabs[tab]) << tab;
    for (const ShownText& shown : TypeParam::kTexts)
        EXPECT_EQ(window.template findChild<QAction*>(shown.name)->text().toStdString(), shown.text)
            << shown.name;
    EXPECT_EQ(window.windowTitle().toStdString(), TypeParam::kTitle);
    window.hide();

    // In German the next time it is shown; the opened file stays.
    SetCurrentLanguage(1);
    // Texts are looked up when the window is shown, so it had to be hidden before the switch and
    // shown after it.
    window.show();
    EXPECT_EQ(pages->tabText(0).toStdString(), TypeParam::kGermanFirstTab);
    EXPECT_EQ(window.windowTitle().toStdString(), TypeParam::kGermanTitle);
    EXPECT_EQ(TypeParam::Count(window), 2);
    window.hide();
}

// A language that translates nothing lists each text looked up in its to-do file, in the order
// of the lookups: after the master list, the window's texts as it sets them.
TYPED_TEST_P(ChartWindowCommands, TheTextsALanguageLacksAreListedInTheOrderTheWindowSetsThem) {
    const auto folder = this->scratch / "program";
    std::filesystem::create_directories(folder);
    // Works on a copy, so that the emptied language file and the to-do file stay out of the built
    // program's folder.
    std::filesystem::copy(BuiltProgramFolder() / "language", folder / "language");
    // The two bytes are the UTF-16LE byte order mark: a readable file without a single message.
    WriteBytes(folder / "language" / "messages_de.txt", "\xFF\xFE");
    // Has to come before the index is loaded, or the languages would be read from the folder used
    // until then.
    const ScopedProgramFolder own(folder / "");
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    auto& window = this->Window();
    window.show();
    const auto todo = folder / "language" / "messages_de.txt.todo";
    // Read before WriteToDoFiles adds the window's texts; its length marks where they begin.
    const std::string masterList = ReadBytes(todo);
    window.hide();
    WriteToDoFiles();
    std::string expected;
    for (const char* text : TypeParam::kFileMenuLookups)
        expected += std::string(text) + ";\t\n";
    // Compares as many bytes as expected and no more, since further lookups may follow those of
    // the File menu.
    EXPECT_EQ(ReadBytes(todo).substr(masterList.size(), Utf16Le(expected, false).size()),
              Utf16Le(expected, false));
}

TYPED_TEST_P(ChartWindowCommands, AFileOfAnotherKindCannotBeOpenedAndTheWindowKeepsWhatItHeld) {
    this->OpenFromMain(this->File("first", 2));
    TProject project;
    project.Branch_Count = 1;
    // Both files are well formed for their own windows, so the refusal comes from the kind of
    // content and not from damage.
    ASSERT_TRUE(WriteProject(this->scratch / "school.proj", project));
    ASSERT_TRUE(TypeParam::WriteOtherKind(this->scratch / TypeParam::kOtherKind));
    for (const auto& path :
         {this->scratch / "school.proj", this->scratch / TypeParam::kOtherKind}) {
        SCOPED_TRACE(path.filename().string());
        this->dialogs.calls.clear();
        this->OpenFromMain(path);
        EXPECT_EQ(this->Shown(), std::vector<Text>{u"Error - cannot open file\n" + FromPath(path)});
        EXPECT_EQ(TypeParam::Count(this->Window()), 2);
        EXPECT_EQ(this->Grid().model()->rowCount(), 2);
    }
}

// A new test has to be listed here too; googletest aborts when one defined above is left out.
REGISTER_TYPED_TEST_SUITE_P(ChartWindowCommands, ZoomInAndOutAroundTheMiddleAndBack,
                            EveryChartKeepsItsTicksFewThoughZoomedFarOut,
                            TitleTakesTheTypedTextOrKeepsItsFirstLineOnCancel,
                            ExportsWriteTheTableUnderTheirExtensions,
                            EachChartPrintsToPdfWithinTheMarginsWithItsTexts,
                            EachChartScrollsExportsAndCopiesThePartShown,
                            EachShowingStartsOnTheTableWithTheTextsLookedUp,
                            TheTextsALanguageLacksAreListedInTheOrderTheWindowSetsThem,
                            AFileOfAnotherKindCannotBeOpenedAndTheWindowKeepsWhatItHeld);

} // namespace tarvio::test
