/*
 * Runs the records window against files written for the test, from opening one in the main window
 * to saving, exporting and printing it. A test queues the user's answers in the scripted dialogs,
 * triggers a command by its name, and then compares the recorded dialog calls, the table, the
 * charts, the status line and the bytes of the files written. Answers have to be queued before the
 * command that asks for them, and the recorded calls pile up until cleared. Modal handlers run
 * while the dialog is open and copy what the test checks later.
 */
#include "gui/platform/print_preview.h"
#include "gui/platform/text_table_view.h"
#include "records_window_fixture.h"
#include "support/pdf_file.h"

#include <QLineEdit>

namespace tarvio::gui::test {
namespace {

using tarvio::test::ReadBytes;
using tarvio::test::Utf16Le;

constexpr TRecordsF::ChartIndex kCharts[] = {TRecordsF::kPressure, TRecordsF::kFlow,
                                             TRecordsF::kTemperature};

// A float near 17 lies within about 1e-6 of the decimal bound, so 1e-5 absorbs the rounding yet
// still tells a displaced axis.
void ExpectBounds(const AxisBounds& actual, double minimum, double maximum) {
    // The values are read in single precision.
    EXPECT_NEAR(actual.minimum, minimum, 1e-5);
    EXPECT_NEAR(actual.maximum, maximum, 1e-5);
}

TEST_F(RecordsWindowTest, OpenFromTheMainWindowShowsTableAndChartsOfAFullRecord) {
    const auto path = File("full", 3500);
    bool shownWithRecord = false;
    // The handler runs while the window is up, so the flag proves that the record was read before
    // the window showed; it also stays false if no dialog opens at all. Returning false closes the
    // window without accepting it.
    dialogs.modals.push_back([&](QDialog& shown) {
        shownWithRecord = &shown == &Window() && Window().Record().RecordCount == 3500;
        return false;
    });
    OpenFromMain(path);

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Open);
    EXPECT_EQ(dialogs.calls[0].caption, u"Records|*.reco");
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Modal);
    EXPECT_TRUE(shownWithRecord);

    const std::vector<std::string> headings = {
        "No.", "Date", "Time", "Pressure [kPa]", "Flow [l/h]", "Temperature [°C]"};
    ASSERT_EQ(Grid().model()->rowCount(), 3500);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(Heading(column), headings[static_cast<size_t>(column)]);
    const std::vector<std::string> first = {"1", "7.3.2014", "10:00:00", "10.0", "300", "20.0"};
    // The readings are one second apart: the last comes 3499 s after 10:00:00, which is 58 min 19
    // s. Its pressure of 13.499 is shown rounded to one decimal.
    const std::vector<std::string> last = {"3500", "7.3.2014", "10:58:19", "13.5", "349", "21.0"};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(Cell(0, column), first[static_cast<size_t>(column)]) << column;
        EXPECT_EQ(Cell(3499, column), last[static_cast<size_t>(column)]) << column;
    }
    EXPECT_EQ(Window().findChild<QLineEdit*>("diaPlace")->text().toStdString(), "Boiler  room");
    // The window has closed again by now, so isVisibleTo asks whether the field would show with
    // its window; isVisible would be false either way.
    EXPECT_FALSE(Window().findChild<QLineEdit*>("diaValveB")->isVisibleTo(&Window()));

    for (TRecordsF::ChartIndex index : kCharts) {
        EXPECT_EQ(ChartOf(index).PointCount(), 3500) << index;
        ExpectBounds(ChartOf(index).BottomAxis(), -0.5, 3499.5);
        EXPECT_EQ(ChartOf(index).TitleLines(), std::vector<Text>{u"Boiler room"});
    }
    // Pressures 10 to 13.499 kPa, flows 300 to 349 l/h, temperatures 20 to 22 °C (span at
    // least 5), each widened by its span on both sides.
    ExpectBounds(ChartOf(TRecordsF::kPressure).LeftAxis(), 10 - 3.499, 13.499 + 3.499);
    ExpectBounds(ChartOf(TRecordsF::kFlow).LeftAxis(), 300 - 49, 349 + 49);
    // The span of 2 is raised to 5, which gives 20 - 5 = 15 and 22 + 5 = 27.
    ExpectBounds(ChartOf(TRecordsF::kTemperature).LeftAxis(), 15, 27);
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).LeftTitle(), u"Flow [l/h]");
    EXPECT_EQ(ChartOf(TRecordsF::kPressure).LabelAt(3499), u"7.3.2014 10:58:19");
}

TEST_F(RecordsWindowTest, DoneFollowsAMomentAfterTheRead) {
    OpenFromMain(File("short", 3));
    EXPECT_EQ(Status(), "");
    Wait(300);
    EXPECT_EQ(Status(), "Done");
}

TEST_F(RecordsWindowTest, AFileThatCannotBeReadSaysSoAndTheWindowKeepsItsRecord) {
    OpenFromMain(File("first", 5));
    tarvio::test::WriteBytes(scratch / "broken.reco", "not a record");
    // Dropping the calls of the first opening leaves those of the second: the file dialog, the
    // message, then the window, which is shown in spite of the failure.
    dialogs.calls.clear();
    OpenFromMain(scratch / "broken.reco");
    ASSERT_EQ(dialogs.calls.size(), 3u);
    EXPECT_EQ(dialogs.calls[1].kind, Kind::Message);
    EXPECT_EQ(dialogs.calls[1].text,
              u"Error - cannot open file\n" + FromPath(scratch / "broken.reco"));
    EXPECT_EQ(dialogs.calls[1].caption, u"Error");
    EXPECT_EQ(dialogs.calls[2].kind, Kind::Modal);
    EXPECT_EQ(Window().Record().RecordCount, 5);
    EXPECT_EQ(Grid().model()->rowCount(), 5);
    EXPECT_EQ(ChartOf(TRecordsF::kPressure).PointCount(), 5);
}

TEST_F(RecordsWindowTest, EveryCommandWorksOnTheEmptyTableOfAWindowThatReadNoRecord) {
    tarvio::test::WriteBytes(scratch / "broken.reco", "not a record");
    std::vector<Text> preview;
    // Four tabs part five blank cells. The CSV holds this row twice, as heading and as body, and
    // then a blank line.
    const std::string emptyRow = "\t\t\t\t\n";
    // An entry gives the command, what to queue before it and what to check after it. Entries with
    // two empty functions merely have to run on the empty table.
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
             // The place is padded to 18 characters, so an empty one leaves 18 blanks, while a
             // place of 12 characters is followed by 6.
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
        {"menuitemExportCsvUtf8", SaveAs("utf8"),
         [&] { EXPECT_EQ(ReadBytes(scratch / "utf8.csv"), "\xEF\xBB\xBF,,,,\r\n,,,,\r\n"); }},
        {"menuitemExportXlsx", SaveAs("empty"),
         [&] { EXPECT_EQ(ReadBytes(scratch / "empty.xlsx").substr(0, 2), "PK"); }},
        {"mExportHtm", SaveAs("empty"),
         [&] {
             const std::string html = ReadBytes(scratch / "empty.htm");
             const std::string row = Utf16Le("<tr", false);
             // The page is searched as UTF-16 bytes, and going on from at + 1 finds the next row
             // instead of the same one again. The two rows are the heading and the blank body row.
             size_t rows = 0;
             for (size_t at = html.find(row); at != std::string::npos; at = html.find(row, at + 1))
                 ++rows;
             EXPECT_EQ(rows, 2u);
         }},
        {"actSavaAsRecord1", SaveAs("empty"),
         [&] {
             EXPECT_EQ(Status(), "Record was saved successfully");
             RecordModel saved;
             // A count other than zero to start with, so the 0 expected below must come from the
             // file and not from a default.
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
    EXPECT_EQ(Grid().model()->rowCount(), 1);
    EXPECT_EQ(Window().Record().RecordCount, 0);
}

TEST_F(RecordsWindowTest, ARecordWithASecondSeriesShowsItsValveAndRows) {
    tarvio::test::WriteBytes(
        scratch / "two.reco",
        Utf16Le(ReadBytes(tarvio::test::TestData("records/sample.reco.utf8"))));
    OpenFromMain(scratch / "two.reco");
    EXPECT_TRUE(Window().findChild<QLineEdit*>("diaValveB")->isVisibleTo(&Window()));
    EXPECT_EQ(Window().findChild<QLineEdit*>("diaValveB")->text().toStdString(), "Calidor");
    ASSERT_EQ(Grid().model()->rowCount(), 5);
    // The second series goes on numbering, without dates.
    EXPECT_EQ(Cell(3, 0), "4");
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Cell(3, 2), "0:10:00");
    // The chart takes the points of both series, one for each of the table's five rows.
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).PointCount(), 5);
}

TEST_F(RecordsWindowTest, TheChartTitlesAreThePlaceWithItsBlanksReduced) {
    ASSERT_TRUE(RecordsWindowKind::WriteFile(scratch / "title.reco", 3, u"  Hall  2  "));
    OpenFromMain(scratch / "title.reco");
    // The two blanks in front and the two between the words shrink to one; those at the end
    // vanish.
    for (TRecordsF::ChartIndex index : kCharts)
        EXPECT_EQ(ChartOf(index).TitleLines(), std::vector<Text>{u" Hall 2"}) << index;
}

TEST_F(RecordsWindowTest, SaveWritesTheRecordUnderItsExtensionOrSaysItFailed) {
    const auto source = File("source", 4);
    OpenFromMain(source);
    // The name has no extension; the window adds the one given to the dialog, so the file to look
    // for is copy.reco.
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

TEST_F(RecordsWindowTest, SaveAsOffersTheFileTheRecordWasLastReadFromOrSavedTo) {
    const auto source = File("source", 4);
    OpenFromMain(source);
    dialogs.calls.clear();
    dialogs.fileNames.push_back(FromPath(scratch / "copy"));
    Trigger("actSavaAsRecord1");
    EXPECT_EQ(dialogs.CallsOf(Kind::Save).at(0).start, FromPath(source));
    dialogs.calls.clear();
    // No name is queued this time, since the check concerns just the name the dialog starts from:
    // the path saved to, with the extension added.
    Trigger("actSavaAsRecord1");
    EXPECT_EQ(dialogs.CallsOf(Kind::Save).at(0).start, FromPath(scratch / "copy.reco"));
}

TEST_F(RecordsWindowTest, TheTableOfRecordsPrintsThroughThePreview) {
    OpenFromMain(File("table", 61));
    const auto pdf = scratch / "table.pdf";
    // The preview comes first: closed without Print, no printer is asked for; Print and then a
    // cancelled printer dialog print nothing.
    for (const bool print : {false, true}) {
        dialogs.calls.clear();
        // The returned value stands for the button: true for Print, false for closing the preview.
        // No printer setup is queued in this loop, which counts as a cancelled printer dialog.
        dialogs.modals.push_back([print](QDialog&) { return print; });
        Trigger("diaPrint");
        EXPECT_EQ(dialogs.CallsOf(Kind::Modal).size(), 1u);
        EXPECT_EQ(dialogs.CallsOf(Kind::PrinterSetup).size(), print ? 1u : 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));

    std::vector<Text> shown;
    int pages = 0;
    // Each kind of dialog has its own queue, so queueing the printer answers before the preview
    // does not change the order in which they are asked for.
    dialogs.printerSetups.push_back(true);
    dialogs.printFiles.push_back(FromPath(pdf));
    dialogs.modals.push_back([&](QDialog& preview) {
        shown = static_cast<TTiskF&>(preview).Lines();
        pages = static_cast<TTiskF&>(preview).PageCount();
        return true;
    });
    Trigger("diaPrint");
    EXPECT_EQ(pages, 2);
    // The sorted table below shows 11 lines ahead of its rows, so 61 rows alone make 72; more than
    // 80 means that the second page adds lines of its own.
    ASSERT_GT(shown.size(), 80u);
    EXPECT_EQ(shown[0], u" ");
    EXPECT_EQ(shown[3], u"Place                : Boiler  room      ");
    // Date and time are set flush right in 18 characters: 10 blanks and the 8 of 7.3.2014, then
    // the same for the time. Record 61 comes 60 s after 10:00:00.
    EXPECT_EQ(shown.back().substr(0, 36), u"          7.3.2014          10:01:00");
    ASSERT_EQ(tarvio::test::PdfPageCount(pdf), 2);
    EXPECT_NE(tarvio::test::PdfText(pdf).find("Page 2"), std::string::npos);
    // Named after the table and the record's place, the blanks the report keeps included.
    const std::string info = tarvio::test::PopplerOutput("pdfinfo", pdf);
    EXPECT_NE(info.find("Title:           Table of records: Boiler  room\n"), std::string::npos)
        << info;
    EXPECT_NE(info.find("Author:          Tarvio User Software 15.2.0\n"), std::string::npos)
        << info;
}

TEST_F(RecordsWindowTest, ASortedTablePrintsInTheOrderOfTheFile) {
    const auto path = scratch / "sortable.reco";
    ASSERT_TRUE(RecordsWindowKind::WriteSortable(path));
    OpenFromMain(path);
    auto* grid = Window().findChild<TextTableView*>("StringGrid1");
    grid->SortByColumn(RecordsWindowKind::kPressure);
    // Makes sure that the sort took effect in the grid; otherwise the printed order would prove
    // nothing.
    ASSERT_EQ(Cell(0, RecordsWindowKind::kPressure), "0.8");
    std::vector<Text> shown;
    dialogs.modals.push_back([&](QDialog& preview) {
        shown = static_cast<TTiskF&>(preview).Lines();
        return false;
    });
    Trigger("diaPrint");
    // Eleven lines of page head and heading row, then the four records at indices 11 to 14.
    ASSERT_EQ(shown.size(), 15u);
    for (const auto& [line, date] :
         {std::pair{11, "9.3.2014"}, {12, "28.2.2014"}, {13, "10.3.2014"}, {14, "1.3.2014"}})
        EXPECT_NE(ToUtf8(shown[static_cast<size_t>(line)]).find(date), std::string::npos)
            << ToUtf8(shown[static_cast<size_t>(line)]);
}

} // namespace
} // namespace tarvio::gui::test
