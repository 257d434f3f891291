/*
 * Drives the quick records window from opening a file to its table, charts, exports, prints and
 * language, with scripted dialogs in place of real ones. Tests queue answers in the dialogs object
 * first, then trigger a command by its object name, and afterwards read cells, bars, recorded
 * dialog calls or written files. The recorded calls pile up, so they are cleared before a step
 * whose calls are counted. Table and charts show the same records but treat missing or unusable
 * values differently, and several tests pin down that difference. Opening goes through the main
 * window, which shows the quick records window modally.
 */
#include "core/common/number.h"
#include "quick_records_window_fixture.h"
#include "support/pdf_file.h"

#include <QBarCategoryAxis>
#include <QCoreApplication>
#include <QTabWidget>
#include <algorithm>

namespace tarvio::gui::test {
namespace {

using tarvio::test::QuickReading;
using tarvio::test::ReadBytes;
using tarvio::test::Utf16Le;

// The loops over this list check what must hold for every chart alike. A chart left out of it is
// not covered by them.
constexpr TformQuickRecords::ChartIndex kCharts[] = {
    TformQuickRecords::kFlow, TformQuickRecords::kFlowDeviance, TformQuickRecords::kPressure};

TEST_F(QuickRecordsWindowTest, OpenFromTheMainWindowShowsTableAndBarsOfAFullFile) {
    const auto path = QuickRecordFile("full.qrec", 5000);
    // A message is put there first, so that the empty status bar checked below shows that opening
    // cleared it.
    windows->mainF->StatusText(u"Project opened");
    bool shownWithRecords = false;
    // Runs while the window is being shown. Only here can the test see that the records were
    // loaded before the showing; after OpenFromMain returns, a late load would look the same.
    dialogs.modals.push_back([&](QDialog& shown) {
        shownWithRecords = &shown == &Window() && Window().Records().QuickRecordCount == 5000;
        return false;
    });
    OpenFromMain(path);

    // Just the file choice and the window itself: a full file brings up no message and no
    // question.
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Open);
    EXPECT_EQ(dialogs.calls[0].caption, u"Quick records|*.qrec");
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Modal);
    EXPECT_TRUE(shownWithRecords);
    EXPECT_EQ(windows->mainF->statusBar()->currentMessage().toStdString(), "");
    EXPECT_EQ(Status(), "Done");

    const std::vector<std::string> headings = {"Index",
                                               "Description",
                                               "Pressure [kPa]",
                                               "Flow [l/h]",
                                               "Requested flow [l/h]",
                                               "Deviance [%]",
                                               "Manufacturer",
                                               "Valve type",
                                               "Initial presetting",
                                               "Presetting",
                                               "Date",
                                               "Time"};
    // These two stop the test on a wrong size, before the loops below read cells that would not
    // exist.
    ASSERT_EQ(Grid().model()->rowCount(), 5000);
    ASSERT_EQ(Grid().model()->columnCount(), 12);
    for (int column = 0; column < 12; ++column)
        EXPECT_EQ(Heading(column), headings[static_cast<size_t>(column)]) << column;
    // The deviance is the flow as a percentage of the requested flow, not the difference between
    // them: 5399 / 500 gives 1079.80. The first row has 80.00, so a flow below the request stays
    // under 100.
    const std::vector<std::string> last = {"5000", "Riser 99", "13.0",       "5399",
                                           "500",  "1079.80",  "Brennvik",   "BV-S DN15",
                                           "",     "2.50",     "12.05.2026", "10:15:30"};
    for (int column = 0; column < 12; ++column)
        EXPECT_EQ(Cell(4999, column), last[static_cast<size_t>(column)]) << column;
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(0, 5), "80.00");

    for (TformQuickRecords::ChartIndex index : kCharts) {
        EXPECT_EQ(ChartOf(index).PointCount(), 5000) << index;
        // Bars are centred on whole numbers counted from 0, and the axis leaves half a bar free at
        // both ends. For 5000 records that is -0.5 to 4999.5.
        EXPECT_EQ(ChartOf(index).BottomAxis(), (AxisBounds{-0.5, 4999.5})) << index;
    }
    EXPECT_EQ(ChartOf(TformQuickRecords::kFlow).LeftTitle(), u"Flow [l/h]");
    EXPECT_EQ(ChartOf(TformQuickRecords::kFlowDeviance).LeftTitle(), u"Flow deviance [%]");
    EXPECT_EQ(ChartOf(TformQuickRecords::kPressure).LeftTitle(), u"Pressure [kPa]");
    // The axis starts at 0, not at the smallest flow, and ends at the greatest one, that of the
    // last record.
    EXPECT_EQ(ChartOf(TformQuickRecords::kFlow).LeftAxis(), (AxisBounds{0, 5399}));
    // The titles keep their designed texts.
    EXPECT_EQ(ChartOf(TformQuickRecords::kFlowDeviance).TitleLines(),
              std::vector<Text>{u"Flow deviance chart"});
}

TEST_F(QuickRecordsWindowTest, BarsAreTheValuesInTheShownUnit) {
    std::vector<TQRecords> records = {
        QuickReading(u"Met", 12345, 450, 500),
        QuickReading(u"Nothing requested", 8000, 450, 0),
        // 3 MPa is beyond the pressure range.
        QuickReading(u"Out of range", 3e6, 120, -100),
    };
    // m3/min and Pa: ordinary flows are small numbers that the table rounds to 0.0.
    CurrentFlow.unit = 1;
    CurrentPressure.unit = 0;
    OpenFromMain(QuickRecordFile("units.qrec", records));
    // 450 l/h is 0.0075 m3/min, which the table rounds to 0.0. The bars below must come from the
    // unrounded value, or all of them would be flat.
    EXPECT_EQ(Cell(0, 3), "0.0");
    const std::vector<double> flows = Bars(ChartOf(TformQuickRecords::kFlow));
    ASSERT_EQ(flows.size(), 3u);
    EXPECT_NEAR(flows[0], 450.0 / 60000, 1e-9);
    EXPECT_NEAR(flows[2], 120.0 / 60000, 1e-9);
    const std::vector<double> deviances = Bars(ChartOf(TformQuickRecords::kFlowDeviance));
    // 450 of 500 gives 90. A requested flow of 0 or below gives a bar of 0, so nothing is divided
    // by zero and no bar points downwards.
    EXPECT_EQ(deviances, (std::vector<double>{90, 0, 0}));
    // The table tells apart what the chart draws alike: a dash for a request of 0, and 0.00 for a
    // negative one.
    EXPECT_EQ(Cell(1, 5), "-");
    EXPECT_EQ(Cell(2, 5), "0.00");
    // A pressure beyond the range is dashes in the table, while its bar stays in place with the
    // value 0, as checked below.
    EXPECT_EQ(Cell(2, 2), "-----");
    const std::vector<double> pressures = Bars(ChartOf(TformQuickRecords::kPressure));
    ASSERT_EQ(pressures.size(), 3u);
    // The unit is Pa here, so the bar is the stored number itself.
    EXPECT_NEAR(pressures[0], 12345, 1e-9);
    EXPECT_EQ(pressures[2], 0);
}

TEST_F(QuickRecordsWindowTest, EveryBarKeepsItsLabelThoughDescriptionsRepeatOrAreEmpty) {
    std::vector<TQRecords> records;
    // Six records with only three different descriptions, one of them empty. Labels looked up by
    // text instead of by position would merge bars and leave fewer than six.
    for (const char16_t* description : {u"Riser 1", u"", u"Riser 1", u"Riser 2", u"", u"Riser 1"})
        records.push_back(QuickReading(description, 9000, 300, 400));
    OpenFromMain(QuickRecordFile("labels.qrec", records));
    for (TformQuickRecords::ChartIndex index : kCharts) {
        const Chart& chart = ChartOf(index);
        ASSERT_EQ(chart.PointCount(), 6);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(chart.LabelAt(k), records[static_cast<size_t>(k)].Description) << k;
        // A category axis would keep one of each repeated description.
        for (QAbstractAxis* axis : chart.chart()->axes())
            EXPECT_EQ(qobject_cast<QBarCategoryAxis*>(axis), nullptr);
    }
}

TEST_F(QuickRecordsWindowTest, AFileThatCannotBeReadSaysSoBeforeTheWindowShowsWhatItHeld) {
    tarvio::test::WriteBytes(scratch / "broken.qrec", "not quick records");
    // The first time, the designed empty rows; exported as they stand.
    OpenFromMain(scratch / "broken.qrec");
    // File choice, error message, window, in this order. The failed read does not stop the window
    // from being shown.
    ASSERT_EQ(dialogs.calls.size(), 3u);
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Message);
    EXPECT_EQ(dialogs.calls[1].text,
              u"Error - cannot open file\n" + FromPath(scratch / "broken.qrec"));
    EXPECT_EQ(dialogs.calls[1].caption, u"Error");
    EXPECT_EQ(dialogs.calls[2].kind, Kind::Modal);
    // The table holds one row more than the grid shows, and the export below writes all 1000.
    EXPECT_EQ(Window().Table().RowCount(), 1000);
    EXPECT_EQ(Grid().model()->rowCount(), 999);
    EXPECT_EQ(ChartOf(TformQuickRecords::kFlow).PointCount(), 0);
    dialogs.fileNames.push_back(FromPath(scratch / "empty"));
    Trigger("menuitemExportCsv");
    std::string emptyRows;
    // Twelve empty cells are separated by eleven tabs. The extra line break after the loop is the
    // empty line that ends the CSV export.
    for (int row = 0; row < 1000; ++row)
        emptyRows += std::string(11, '\t') + "\n";
    EXPECT_EQ(ReadBytes(scratch / "empty.csv"), Utf16Le(emptyRows + "\n", false));

    OpenFromMain(QuickRecordFile("three.qrec", 3));
    dialogs.calls.clear();
    OpenFromMain(scratch / "broken.qrec");
    ASSERT_EQ(dialogs.calls.size(), 3u);
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Message);
    EXPECT_EQ(dialogs.calls[2].kind, Kind::Modal);
    // A failed read leaves the earlier file's three records in both table and charts; it does not
    // bring back the designed empty rows.
    EXPECT_EQ(Grid().model()->rowCount(), 3);
    EXPECT_EQ(ChartOf(TformQuickRecords::kPressure).PointCount(), 3);

    // The window's own Open alike, and a missing file as a broken one.
    dialogs.calls.clear();
    // This goes through the window's own command, which must report the failure and keep the
    // records in the same way as the main window's.
    dialogs.fileNames.push_back(FromPath(scratch / "missing.qrec"));
    Trigger("menuitemOpen");
    ASSERT_EQ(dialogs.CallsOf(Kind::Message).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(Kind::Message)[0].text,
              u"Error - cannot open file\n" + FromPath(scratch / "missing.qrec"));
    EXPECT_EQ(Grid().model()->rowCount(), 3);
    EXPECT_EQ(Window().Records().QuickRecordCount, 3);
}

TEST_F(QuickRecordsWindowTest, EveryCommandWorksOnTheDesignedTableOfAWindowThatReadNoFile) {
    tarvio::test::WriteBytes(scratch / "broken.qrec", "not quick records");
    // Builds a check to be run after the command. The inner function captures the file name by
    // value, because it is called when this outer call has long returned.
    const auto exported = [this](const char* file) {
        return [this, file] { EXPECT_GT(std::filesystem::file_size(scratch / file), 0u); };
    };
    // Every entry is a command, what to queue before it, and what to check after it. The zoom
    // entries have neither, so for them it is enough that they run on charts without a single bar.
    const std::vector<Command> commands = {
        {"buttonPrintFlowChart", PrintTo("flow.pdf"), PrintedOnePage("flow.pdf")},
        {"buttonPrintFlowDevianceChart", PrintTo("deviance.pdf"), PrintedOnePage("deviance.pdf")},
        {"buttonPrintPressureChart", PrintTo("pressure.pdf"), PrintedOnePage("pressure.pdf")},
        {"menuitemExportXls", SaveAs("empty"), exported("empty.xls")},
        {"menuitemExportHtm", SaveAs("empty"), exported("empty.htm")},
        {"menuitemExportCsv", SaveAs("empty"), exported("empty.csv")},
        {"buttonZoomInFlowChart", {}, {}},
        {"buttonZoomOutFlowDevianceChart", {}, {}},
        {"buttonZoomInPressureChart", {}, {}},
        {"buttonZoomOutPressureChart", {}, {}},
        {"buttonZoom100FlowChart", {}, {}},
        {"buttonZoom100FlowDevianceChart", {}, {}},
        {"buttonZoom100PressureChart", {}, {}},
        {"buttonSetTitleFlowChart", [this] { dialogs.inputs.push_back(Text(u"Riser 4")); },
         [this] {
             EXPECT_EQ(ChartOf(TformQuickRecords::kFlow).TitleLines(),
                       std::vector<Text>{u"Riser 4"});
         }},
    };
    RunOnAWindowThatReadNothing(commands, scratch / "broken.qrec");
    // None of the commands may have altered the designed table.
    EXPECT_EQ(Window().Table().RowCount(), 1000);
}

// Compares with a tolerance, since zooming in and out again multiplies and divides the bounds and
// need not return the exact same floating-point numbers. A failure is reported at these lines, not
// at the caller's.
void ExpectBounds(const AxisBounds& actual, double minimum, double maximum) {
    EXPECT_NEAR(actual.minimum, minimum, 1e-6);
    EXPECT_NEAR(actual.maximum, maximum, 1e-6);
}

TEST_F(QuickRecordsWindowTest, ZoomInAndOutAroundTheMiddleAndBack) {
    OpenFromMain(QuickRecordFile("zoom.qrec", 100));
    // The chart's own tab shown, as the user sees it when pressing its buttons.
    Window().show();
    // Page 2 is the flow deviance chart; page 0 is the table.
    Window().findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);
    // Lets Qt deliver the pending show and layout events before the axes are read and zoomed.
    QCoreApplication::processEvents();
    Chart& chart = ChartOf(TformQuickRecords::kFlowDeviance);
    const AxisBounds left = chart.LeftAxis();
    const AxisBounds bottom = chart.BottomAxis();
    const double middle = (bottom.minimum + bottom.maximum) / 2;
    const double span = bottom.maximum - bottom.minimum;
    Trigger("buttonZoomInFlowDevianceChart");
    // One step divides the span by 1.2 and keeps the middle, so half the new span is span / 2.4.
    // With bounds of -0.5 and 99.5 the middle is 49.5 and the view becomes about 7.83 to 91.17.
    ExpectBounds(chart.BottomAxis(), middle - span / 2.4, middle + span / 2.4);
    Trigger("buttonZoomInFlowDevianceChart");
    // Steps multiply: 1.2 twice is 1.44, and half of the span is then span / 2.88. One step out
    // undoes exactly one step in.
    ExpectBounds(chart.BottomAxis(), middle - span / 2.88, middle + span / 2.88);
    Trigger("buttonZoomOutFlowDevianceChart");
    ExpectBounds(chart.BottomAxis(), middle - span / 2.4, middle + span / 2.4);
    // The buttons act on their own chart alone, so the flow chart still shows its full range.
    ExpectBounds(ChartOf(TformQuickRecords::kFlow).BottomAxis(), -0.5, 99.5);
    Trigger("buttonZoom100FlowDevianceChart");
    // Back to 100% restores both axes, not just the bottom one whose steps were followed above.
    ExpectBounds(chart.LeftAxis(), left.minimum, left.maximum);
    ExpectBounds(chart.BottomAxis(), bottom.minimum, bottom.maximum);
    Window().hide();
}

TEST_F(QuickRecordsWindowTest, EveryChartKeepsItsTicksFewThoughZoomedFarOut) {
    OpenFromMain(QuickRecordFile("far.qrec", 100));
    // Each pair is a chart's zoom out button and the button that returns the same chart to 100%.
    ZoomEveryChartFarOut({{"buttonZoomOutFlowChart", "buttonZoom100FlowChart"},
                          {"buttonZoomOutFlowDevianceChart", "buttonZoom100FlowDevianceChart"},
                          {"buttonZoomOutPressureChart", "buttonZoom100PressureChart"}});
}

TEST_F(QuickRecordsWindowTest, TitleTakesTheTypedTextOrKeepsItsFirstLineOnCancel) {
    OpenFromMain(QuickRecordFile("title.qrec", 3));
    Chart& chart = ChartOf(TformQuickRecords::kPressure);
    chart.SetTitleLines({u"Pressure chart", u"Second line"});
    dialogs.calls.clear();
    // An empty optional stands for a cancelled input dialog, which is different from an empty text
    // typed by the user.
    dialogs.inputs.push_back(std::nullopt);
    Trigger("buttonSetTitlePressureChart");
    // Cancelling is not without effect: a title of two lines is cut to its first one.
    EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u"Pressure chart"});
    dialogs.inputs.push_back(Text(u"Riser 4 after balancing"));
    Trigger("buttonSetTitlePressureChart");
    EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u"Riser 4 after balancing"});
    EXPECT_EQ(ChartOf(TformQuickRecords::kFlow).TitleLines(), std::vector<Text>{u"Flow chart"});
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Input);
    EXPECT_EQ(dialogs.calls[0].caption, u"Change title");
    EXPECT_EQ(dialogs.calls[0].text, u"New title");
    // A new file leaves the title as the user made it.
    OpenFromMain(QuickRecordFile("next.qrec", 2));
    EXPECT_EQ(chart.TitleLines(), std::vector<Text>{u"Riser 4 after balancing"});
}

TEST_F(QuickRecordsWindowTest, ExportsWriteTheTableUnderTheirExtensions) {
    OpenFromMain(QuickRecordFile("export.qrec", {QuickReading(u"Riser 1", 12500, 450, 500),
                                                 QuickReading(u"Riser 2", 9000, 480, 0)}));
    const struct {
        const char* command;
        const char* file;
        Text filter;
    } cases[] = {
        {"menuitemExportCsv", "list.csv", u"CSV Files|*.csv"},
        {"menuitemExportXls", "list.xls", u"XLS Files|*.xls"},
        {"menuitemExportHtm", "list.htm", u"HTML Files|*.htm;*.html"},
    };
    for (const auto& c : cases) {
        dialogs.calls.clear();
        // The name has no extension. The command has to add its own, which is why one name gives
        // three different files.
        dialogs.fileNames.push_back(FromPath(scratch / "list"));
        Trigger(c.command);
        ASSERT_TRUE(std::filesystem::exists(scratch / c.file)) << c.file;
        // The save dialog is the only call, as nothing exists yet under the extended name.
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].caption, c.filter);
    }
    // 450 of 500 gives 90.00, and the request of 0 gives a dash as in the table. The empty initial
    // presetting shows as two tabs in a row, and one empty line ends the file.
    EXPECT_EQ(ReadBytes(scratch / "list.csv"),
              Utf16Le("Index\tDescription\tPressure [kPa]\tFlow [l/h]\tRequested flow [l/h]\t"
                      "Deviance [%]\tManufacturer\tValve type\tInitial presetting\tPresetting\t"
                      "Date\tTime\n"
                      "1\tRiser 1\t12.5\t450\t500\t90.00\tBrennvik\tBV-S DN15\t\t2.50\t"
                      "12.05.2026\t10:15:30\n"
                      "2\tRiser 2\t9.0\t480\t0\t-\tBrennvik\tBV-S DN15\t\t2.50\t"
                      "12.05.2026\t10:15:30\n\n",
                      false));
    const std::string html = ReadBytes(scratch / "list.htm");
    EXPECT_NE(html.find(Utf16Le("<td>Riser 2</td>", false)), std::string::npos);
    // Over a file the dialog did not ask about, only when the user agrees.
    const std::string before = ReadBytes(scratch / "list.csv");
    // The table must differ from the exported list first; otherwise an overwritten file would have
    // the same bytes and the comparison below would prove nothing.
    OpenFromMain(QuickRecordFile("other.qrec", 1));
    dialogs.calls.clear();
    dialogs.fileNames.push_back(FromPath(scratch / "list"));
    dialogs.answers.push_back(false);
    Trigger("menuitemExportCsv");
    // The dialog returned "list", while the file to be written is list.csv, which exists. So the
    // question comes from the export itself, and No leaves the file untouched.
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 1u);
    EXPECT_EQ(ReadBytes(scratch / "list.csv"), before);
    // A folder that does not exist.
    dialogs.calls.clear();
    dialogs.fileNames.push_back(FromPath(scratch / "missing" / "list.csv"));
    Trigger("menuitemExportCsv");
    ASSERT_EQ(dialogs.CallsOf(Kind::Message).size(), 1u);
    EXPECT_EQ(dialogs.CallsOf(Kind::Message)[0].text,
              u"Error - cannot open file\n" + FromPath(scratch / "missing" / "list.csv"));
}

TEST_F(QuickRecordsWindowTest, EachChartPrintsToPdfWithItsTitleAxisAndLabels) {
    std::vector<TQRecords> records;
    // The remainder by 3 gives the descriptions Riser 0 to Riser 2, each on two bars.
    for (int i = 0; i < 6; ++i)
        records.push_back(QuickReading(u"Riser " + FormatInt(i % 3), 9000 + 100 * i, 300, 400));
    OpenFromMain(QuickRecordFile("print.qrec", records));
    Window().show();
    QCoreApplication::processEvents();
    const struct {
        const char* button;
        const char* title;
        const char* axis;
    } cases[] = {
        {"buttonPrintFlowChart", "Flow chart", "Flow [l/h]"},
        {"buttonPrintFlowDevianceChart", "Flow deviance chart", "Flow deviance [%]"},
        {"buttonPrintPressureChart", "Pressure chart", "Pressure [kPa]"},
    };
    for (const auto& c : cases) {
        const auto pdf = scratch / (std::string(c.button) + ".pdf");
        // Printing takes two answers: the printer setup is accepted, then the name of the PDF is
        // given.
        dialogs.printerSetups.push_back(true);
        dialogs.printFiles.push_back(FromPath(pdf));
        Trigger(c.button);
        EXPECT_TRUE(dialogs.CallsOf(Kind::Message).empty());
        ASSERT_EQ(tarvio::test::PdfPageCount(pdf), 1) << c.button;
        const std::string text = tarvio::test::PdfText(pdf);
        for (const char* word : {c.title, c.axis, "Riser 0", "Riser 2"})
            EXPECT_NE(text.find(word), std::string::npos) << c.button << ": " << word << "\n"
                                                          << text;
        // Every bar has its label: twice each description.
        size_t labels = 0;
        // Counts every occurrence in the page's text. No title or axis text contains the word, so
        // the count is that of the bar labels alone.
        for (size_t at = text.find("Riser "); at != std::string::npos;
             at = text.find("Riser ", at + 1))
            ++labels;
        EXPECT_EQ(labels, 6u) << c.button;
    }
    // Cancelled, nothing is printed.
    const auto cancelled = scratch / "cancelled.pdf";
    dialogs.printerSetups.push_back(false);
    // A file name is queued although the setup is refused, so that a print which ignored the
    // refusal would leave a file to find.
    dialogs.printFiles.push_back(FromPath(cancelled));
    Trigger("buttonPrintFlowChart");
    EXPECT_FALSE(std::filesystem::exists(cancelled));
    Window().hide();
}

TEST_F(QuickRecordsWindowTest, EachShowingStartsOnTheTableWithTheTextsLookedUp) {
    OpenFromMain(QuickRecordFile("texts.qrec", 2));
    auto* pages = Window().findChild<QTabWidget*>("PageControl1");
    // Leaves the window on its last page while hidden, so that the check after showing proves the
    // return to the table.
    pages->setCurrentIndex(3);
    Window().show();
    EXPECT_EQ(pages->currentIndex(), 0);
    const std::vector<std::string> tabs = {"Table of quick records", "Flow chart",
                                           "Flow deviance chart", "Pressure chart"};
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(pages->tabText(tab).toStdString(), tabs[static_cast<size_t>(tab)]);
    EXPECT_EQ(Window().findChild<QAction*>("menuitemOpen")->text().toStdString(),
              "Open quick record file...");
    EXPECT_EQ(Window().findChild<QAction*>("menuitemExportHtm")->text().toStdString(),
              "Export to HTM");
    EXPECT_EQ(Window().findChild<QAction*>("buttonZoom100PressureChart")->text().toStdString(),
              "Zoom 100%");
    EXPECT_EQ(Window().windowTitle().toStdString(), "Quick records");
    Window().hide();

    // In German the next time it is shown; the opened file stays.
    SetCurrentLanguage(1);
    // The window was hidden while the language changed; its texts are looked up again on showing,
    // not at the moment of the change.
    Window().show();
    EXPECT_EQ(pages->tabText(0).toStdString(), "Tabelle der Schnellmessungen");
    EXPECT_EQ(Window().windowTitle().toStdString(), "Schnellmessungen");
    EXPECT_EQ(Window().Records().QuickRecordCount, 2);
    Window().hide();
}

} // namespace
} // namespace tarvio::gui::test
