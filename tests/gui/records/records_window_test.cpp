#include "gui/platform/print_preview.h"
#include "records_window_fixture.h"
#include "support/pdf_file.h"

#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace tarvio::gui::test {
namespace {

using tarvio::test::ReadBytes;
using tarvio::test::Utf16Le;

constexpr TRecordsF::ChartIndex kCharts[] = {TRecordsF::kPressure, TRecordsF::kFlow,
                                             TRecordsF::kTemperature};

void ExpectBounds(const AxisBounds& actual, double minimum, double maximum) {
    // The values are read in single precision.
    EXPECT_NEAR(actual.minimum, minimum, 1e-5);
    EXPECT_NEAR(actual.maximum, maximum, 1e-5);
}

TEST_F(RecordsWindowTest, OpenFromTheMainWindowShowsTableAndChartsOfAFullRecord) {
    const auto path = RecordFile("full.reco", 3500);
    bool shownWithRecord = false;
    dialogs.modals.push_back([&](QDialog& shown) {
        shownWithRecord = &shown == &Records() && Records().Record().RecordCount == 3500;
        return false;
    });
    OpenFromMain(path);

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Open);
    EXPECT_EQ(dialogs.calls[0].caption, u"Records|*.reco");
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Modal);
    EXPECT_TRUE(shownWithRecord);

    const std::vector<std::string> headings = {"Date", "Time", "Pressure [kPa]", "Flow [l/h]",
                                               "Temperature [°C]"};
    ASSERT_EQ(Grid().rowCount(), 3500);
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(Heading(column), headings[static_cast<size_t>(column)]);
    const std::vector<std::string> first = {"7.3.2014", "10:00:00", "10.0", "300", "20.0"};
    const std::vector<std::string> last = {"7.3.2014", "10:58:19", "13.5", "349", "21.0"};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(Cell(0, column), first[static_cast<size_t>(column)]) << column;
        EXPECT_EQ(Cell(3499, column), last[static_cast<size_t>(column)]) << column;
    }
    EXPECT_EQ(Records().findChild<QLineEdit*>("diaPlace")->text().toStdString(), "Boiler  room");
    EXPECT_FALSE(Records().findChild<QLineEdit*>("diaValveB")->isVisibleTo(&Records()));

    for (TRecordsF::ChartIndex index : kCharts) {
        EXPECT_EQ(ChartOf(index).PointCount(), 3500) << index;
        ExpectBounds(ChartOf(index).BottomAxis(), -0.5, 3499.5);
        EXPECT_EQ(ChartOf(index).TitleLines(), std::vector<Text>{u"Boiler room"});
    }
    // Pressures 10 to 13.499 kPa, flows 300 to 349 l/h, temperatures 20 to 22 °C (span at
    // least 5), each widened by its span on both sides.
    ExpectBounds(ChartOf(TRecordsF::kPressure).LeftAxis(), 10 - 3.499, 13.499 + 3.499);
    ExpectBounds(ChartOf(TRecordsF::kFlow).LeftAxis(), 300 - 49, 349 + 49);
    ExpectBounds(ChartOf(TRecordsF::kTemperature).LeftAxis(), 15, 27);
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).LeftTitle(), u"Flow [l/h]");
    EXPECT_EQ(ChartOf(TRecordsF::kPressure).LabelAt(3499), u"7.3.2014 10:58:19");
}

TEST_F(RecordsWindowTest, DoneFollowsAMomentAfterTheRead) {
    OpenFromMain(RecordFile("short.reco", 3));
    EXPECT_EQ(Status(), "");
    Wait(300);
    EXPECT_EQ(Status(), "Done");
}

TEST_F(RecordsWindowTest, AFileThatCannotBeReadSaysSoAndTheWindowKeepsItsRecord) {
    OpenFromMain(RecordFile("first.reco", 5));
    tarvio::test::WriteBytes(scratch / "broken.reco", "not a record");
    dialogs.calls.clear();
    OpenFromMain(scratch / "broken.reco");
    ASSERT_EQ(dialogs.calls.size(), 3u);
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Message);
    EXPECT_EQ(dialogs.calls[1].text,
              u"Error - cannot open file\n" + FromPath(scratch / "broken.reco"));
    EXPECT_EQ(dialogs.calls[1].caption, u"Error");
    EXPECT_EQ(dialogs.calls[2].kind, Kind::Modal);
    EXPECT_EQ(Records().Record().RecordCount, 5);
    EXPECT_EQ(Grid().rowCount(), 5);
    EXPECT_EQ(ChartOf(TRecordsF::kPressure).PointCount(), 5);
}

TEST_F(RecordsWindowTest, EveryCommandWorksOnTheEmptyTableOfAWindowThatReadNoRecord) {
    tarvio::test::WriteBytes(scratch / "broken.reco", "not a record");
    std::vector<Text> preview;
    const std::string emptyRow = "\t\t\t\t\n";
    const std::vector<Command> commands = {
        {"diaPrint",
         [&] {
             PrintTo("table.pdf")();
             dialogs.modals.push_back([&](QDialog& shown) {
                 preview = static_cast<TTiskF&>(shown).Lines();
                 return true;
             });
         },
         [&] {
             // The page head of a record without texts over an empty heading row.
             ASSERT_EQ(preview.size(), 11u);
             EXPECT_EQ(preview[3], u"Place                : " + Text(18, u' '));
             EXPECT_EQ(preview[9], Text(90, u' '));
             PrintedOnePage("table.pdf")();
         }},
        {"diaPrintP", PrintTo("P.pdf"), PrintedOnePage("P.pdf")},
        {"diaPrintF", PrintTo("F.pdf"), PrintedOnePage("F.pdf")},
        {"diaPrintT", PrintTo("T.pdf"), PrintedOnePage("T.pdf")},
        {"mExportCsv", SaveAs("empty"),
         [&] {
             EXPECT_EQ(ReadBytes(scratch / "empty.csv"),
                       Utf16Le(emptyRow + emptyRow + "\n", false));
         }},
        {"mExportXls", SaveAs("empty"),
         [&] { EXPECT_GT(std::filesystem::file_size(scratch / "empty.xls"), 0u); }},
        {"mExportHtm", SaveAs("empty"),
         [&] {
             const std::string html = ReadBytes(scratch / "empty.htm");
             const std::string row = Utf16Le("<tr", false);
             size_t rows = 0;
             for (size_t at = html.find(row); at != std::string::npos; at = html.find(row, at + 1))
                 ++rows;
             EXPECT_EQ(rows, 2u);
         }},
        {"actSavaAsRecord1", SaveAs("empty"),
         [&] {
             EXPECT_EQ(Status(), "Record was saved successfully");
             RecordModel saved;
             saved.RecordCount = 7;
             TValve valve;
             TValve valve2;
             EXPECT_EQ(ReadRecordFile(scratch / "empty.reco", saved, valve, valve2).read,
                       DocumentRead::Whole);
             EXPECT_EQ(saved.RecordCount, 0);
         }},
        {"diaZoomInP", {}, {}},
        {"diaZoomOutP", {}, {}},
        {"diaZoomInF", {}, {}},
        {"diaZoomOutF", {}, {}},
        {"diaZoomInT", {}, {}},
        {"diaZoomOutT", {}, {}},
        {"diaZoom100P", {}, {}},
        {"diaZoom100F", {}, {}},
        {"diaZoom100T", {}, {}},
        {"diaTitleF", [&] { dialogs.inputs.push_back(Text(u"Riser 4")); },
         [&] { EXPECT_EQ(ChartOf(TRecordsF::kFlow).TitleLines(), std::vector<Text>{u"Riser 4"}); }},
    };
    RunOnAWindowThatReadNothing(commands, scratch / "broken.reco");
    EXPECT_EQ(Grid().rowCount(), 1);
    EXPECT_EQ(Records().Record().RecordCount, 0);
}

TEST_F(RecordsWindowTest, ARecordWithASecondSeriesShowsItsValveAndRows) {
    tarvio::test::WriteBytes(
        scratch / "two.reco",
        Utf16Le(ReadBytes(tarvio::test::TestData("records/sample.reco.utf8"))));
    OpenFromMain(scratch / "two.reco");
    EXPECT_TRUE(Records().findChild<QLineEdit*>("diaValveB")->isVisibleTo(&Records()));
    EXPECT_EQ(Records().findChild<QLineEdit*>("diaValveB")->text().toStdString(), "Calidor");
    ASSERT_EQ(Grid().rowCount(), 5);
    EXPECT_EQ(Cell(3, 0), "");
    EXPECT_EQ(Cell(3, 1), "0:10:00");
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).PointCount(), 5);
}

TEST_F(RecordsWindowTest, ZoomInAndOutAroundTheMiddleAndBack) {
    OpenFromMain(RecordFile("zoom.reco", 100));
    // The chart's own tab shown, as the user sees it when pressing its buttons.
    Records().show();
    Records().findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    Chart& chart = ChartOf(TRecordsF::kPressure);
    const AxisBounds left = chart.LeftAxis();
    const AxisBounds bottom = chart.BottomAxis();
    const double middle = (left.minimum + left.maximum) / 2;
    const double span = left.maximum - left.minimum;
    Trigger("diaZoomInP");
    ExpectBounds(chart.LeftAxis(), middle - span / 2.4, middle + span / 2.4);
    Trigger("diaZoomInP");
    ExpectBounds(chart.LeftAxis(), middle - span / 2.88, middle + span / 2.88);
    Trigger("diaZoomOutP");
    ExpectBounds(chart.LeftAxis(), middle - span / 2.4, middle + span / 2.4);
    // The other charts stay as they were.
    ExpectBounds(ChartOf(TRecordsF::kFlow).LeftAxis(), 300 - 49, 349 + 49);
    Trigger("diaZoom100P");
    ExpectBounds(chart.LeftAxis(), left.minimum, left.maximum);
    ExpectBounds(chart.BottomAxis(), bottom.minimum, bottom.maximum);
    Records().hide();
}

TEST_F(RecordsWindowTest, EveryChartKeepsItsTicksFewThoughZoomedFarOut) {
    OpenFromMain(RecordFile("far.reco", 100));
    ZoomEveryChartFarOut({{"diaZoomOutP", "diaZoom100P"},
                          {"diaZoomOutF", "diaZoom100F"},
                          {"diaZoomOutT", "diaZoom100T"}});
}

TEST_F(RecordsWindowTest, TitleTakesTheTypedTextOrKeepsItsLineOnCancel) {
    OpenFromMain(RecordFile("title.reco", 3, u"  Hall  2  "));
    Chart& chart = ChartOf(TRecordsF::kTemperature);
    EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u" Hall 2"});
    dialogs.calls.clear();
    dialogs.inputs.push_back(std::nullopt);
    Trigger("diaTitleT");
    EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u" Hall 2"});
    dialogs.inputs.push_back(Text(u"Riser 4"));
    Trigger("diaTitleT");
    EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u"Riser 4"});
    EXPECT_EQ(ChartOf(TRecordsF::kPressure).TitleLines(), std::vector<Text>{u" Hall 2"});
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Input);
    EXPECT_EQ(dialogs.calls[0].caption, u"Change title");
    EXPECT_EQ(dialogs.calls[0].text, u"New title");
}

TEST_F(RecordsWindowTest, ExportsWriteTheTableUnderTheirExtensions) {
    OpenFromMain(RecordFile("export.reco", 3));
    const struct {
        const char* command;
        const char* file;
        Text filter;
    } cases[] = {
        {"mExportCsv", "list.csv", u"CSV Files|*.csv"},
        {"mExportXls", "list.xls", u"XLS Files|*.xls"},
        {"mExportHtm", "list.htm", u"HTML Files|*.htm;*.html"},
    };
    for (const auto& c : cases) {
        dialogs.calls.clear();
        dialogs.fileNames.push_back(FromPath(scratch / "list"));
        Trigger(c.command);
        ASSERT_TRUE(std::filesystem::exists(scratch / c.file)) << c.file;
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].caption, c.filter);
    }
    EXPECT_EQ(ReadBytes(scratch / "list.csv"),
              Utf16Le("Date\tTime\tPressure [kPa]\tFlow [l/h]\tTemperature [°C]\n"
                      "7.3.2014\t10:00:00\t10.0\t300\t20.0\n"
                      "7.3.2014\t10:00:01\t10.0\t301\t21.0\n"
                      "7.3.2014\t10:00:02\t10.0\t302\t22.0\n\n",
                      false));
    // Over a file the dialog did not ask about, only when the user agrees.
    const std::string before = ReadBytes(scratch / "list.csv");
    dialogs.calls.clear();
    OpenFromMain(RecordFile("other.reco", 1));
    dialogs.fileNames.push_back(FromPath(scratch / "list"));
    dialogs.answers.push_back(false);
    Trigger("mExportCsv");
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_EQ(ReadBytes(scratch / "list.csv"), before);
    // A folder that does not exist.
    dialogs.calls.clear();
    dialogs.fileNames.push_back(FromPath(scratch / "missing" / "list.csv"));
    Trigger("mExportCsv");
    ASSERT_EQ(dialogs.CallsOf(Kind::Message).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(Kind::Message)[0].text,
              u"Error - cannot open file\n" + FromPath(scratch / "missing" / "list.csv"));
}

TEST_F(RecordsWindowTest, SaveWritesTheRecordUnderItsExtensionOrSaysItFailed) {
    const auto source = RecordFile("source.reco", 4);
    OpenFromMain(source);
    dialogs.fileNames.push_back(FromPath(scratch / "copy"));
    Trigger("actSavaAsRecord1");
    EXPECT_EQ(ReadBytes(scratch / "copy.reco"), ReadBytes(source));
    EXPECT_EQ(Status(), "Record was saved successfully");
    EXPECT_EQ(dialogs.CallsOf(Kind::Save).front().text, u"reco");

    // "copy" is not the name the dialog asked about: replacing copy.reco is asked here.
    tarvio::test::WriteBytes(scratch / "copy.reco", "kept");
    dialogs.calls.clear();
    dialogs.fileNames.push_back(FromPath(scratch / "copy"));
    dialogs.answers.push_back(false);
    Trigger("actSavaAsRecord1");
    ASSERT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(Kind::Question)[0].text,
              FromPath(scratch / "copy.reco") + u"\nThe file already exists. Replace it?");
    EXPECT_EQ(dialogs.CallsOf(Kind::Question)[0].defaultAnswer, Dialogs::Answer::No);
    EXPECT_EQ(ReadBytes(scratch / "copy.reco"), "kept");
    dialogs.fileNames.push_back(FromPath(scratch / "copy"));
    dialogs.answers.push_back(true);
    Trigger("actSavaAsRecord1");
    EXPECT_EQ(ReadBytes(scratch / "copy.reco"), ReadBytes(source));

    // A failure never leaves the success of the save before on the status line.
    EXPECT_EQ(Status(), "Record was saved successfully");
    dialogs.calls.clear();
    dialogs.fileNames.push_back(FromPath(scratch / "missing" / "copy.reco"));
    Trigger("actSavaAsRecord1");
    ASSERT_EQ(dialogs.CallsOf(Kind::Message).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(Kind::Message)[0].text,
              u"Error - cannot open file\n" + FromPath(scratch / "missing" / "copy.reco"));
    EXPECT_EQ(Status(), "");
}

TEST_F(RecordsWindowTest, AChartPrintsToPdfWithinTheMargins) {
    OpenFromMain(RecordFile("print.reco", 3500));
    Records().show();
    Records().findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const double step = ChartOf(TRecordsF::kFlow).BottomIncrement();
    const QSize size = ChartOf(TRecordsF::kFlow).size();
    const auto pdf = scratch / "chart.pdf";
    dialogs.printerSetups.push_back(true);
    dialogs.printFiles.push_back(FromPath(pdf));
    Trigger("diaPrintF");
    EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());
    ASSERT_EQ(tarvio::test::PdfPageCount(pdf), 1);
    // The settings' margins of 25 mm on every side of the A4 sheet: the title near the top one,
    // the axis labels near the left one and the labels of the samples near the bottom one.
    const tarvio::test::PdfLayout layout = tarvio::test::PdfWords(pdf);
    ASSERT_FALSE(layout.words.empty());
    const double margin = 25 * 72 / 25.4;
    const double width = 595.3;
    const double height = 841.9;
    double left = width, top = height, right = 0, bottom = 0;
    for (const tarvio::test::PdfWord& word : layout.words) {
        left = std::min(left, word.xMin);
        top = std::min(top, word.yMin);
        right = std::max(right, word.xMax);
        bottom = std::max(bottom, word.yMax);
    }
    EXPECT_GE(left, margin);
    EXPECT_LT(left, margin + 30);
    EXPECT_GE(top, margin);
    EXPECT_LT(top, margin + 30);
    EXPECT_LE(right, width - margin);
    EXPECT_LE(bottom, height - margin);
    EXPECT_GT(bottom, height - margin - 40);
    const std::string text = tarvio::test::PdfText(pdf);
    for (const char* word : {"Boiler room", "Flow [l/h]", "7.3.2014 10:00:00"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    // The chart on screen keeps its size and its step.
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).PointCount(), 3500);
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).size(), size);
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).BottomIncrement(), step);
    EXPECT_GT(step, 1);

    // Cancelled, nothing is printed.
    std::filesystem::remove(pdf);
    dialogs.printerSetups.push_back(false);
    Trigger("diaPrintP");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    Records().hide();
}

TEST_F(RecordsWindowTest, TheTableOfRecordsPrintsThroughThePreview) {
    OpenFromMain(RecordFile("table.reco", 61));
    const auto pdf = scratch / "table.pdf";
    // Cancelled at the printer set-up, the preview is not shown.
    dialogs.calls.clear();
    Trigger("diaPrint");
    EXPECT_TRUE(dialogs.CallsOf(Kind::Modal).empty());

    std::vector<Text> shown;
    dialogs.printerSetups.push_back(true);
    dialogs.printFiles.push_back(FromPath(pdf));
    dialogs.modals.push_back([&](QDialog& preview) {
        shown = static_cast<TTiskF&>(preview).Lines();
        return true;
    });
    Trigger("diaPrint");
    ASSERT_EQ(dialogs.CallsOf(Kind::Modal).size(), 1u);
    ASSERT_GT(shown.size(), 80u);
    EXPECT_EQ(shown[0], u" ");
    EXPECT_EQ(shown[3], u"Place                : Boiler  room      ");
    EXPECT_EQ(shown.back().substr(0, 36), u"          7.3.2014          10:01:00");
    ASSERT_EQ(tarvio::test::PdfPageCount(pdf), 2);
    EXPECT_NE(tarvio::test::PdfText(pdf).find("Page 2"), std::string::npos);
}

TEST_F(RecordsWindowTest, EachShowingStartsOnTheTableWithTheTextsLookedUp) {
    OpenFromMain(RecordFile("texts.reco", 2));
    auto* pages = Records().findChild<QTabWidget*>("PageControl1");
    pages->setCurrentIndex(2);
    Records().show();
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->tabText(3).toStdString(), "Temperature chart");
    EXPECT_EQ(Records().findChild<QAction*>("mOpen")->text().toStdString(), "Open...");
    EXPECT_EQ(Records().findChild<QAction*>("diaZoom100F")->text().toStdString(), "Zoom 100%");
    EXPECT_EQ(Records().windowTitle().toStdString(), "Records");
    Records().hide();
}

} // namespace
} // namespace tarvio::gui::test
