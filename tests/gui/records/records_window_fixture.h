/*
 * Describes the records window to the shared window command tests and adds a fixture for tests of
 * this window alone. RecordsWindowKind holds only static members and is handed to
 * WindowCommandsTest as a template argument, which finds widgets by its names, writes files with
 * its writers and compares the results with its texts. Writers and expected texts depend on each
 * other, so a change to the samples of WriteFile also changes kExportedCsv, kExportedHtml and
 * kPrinted.
 */
#pragma once

#include "core/common/text.h"
#include "core/records/record.h"
#include "core/records/record_file.h"
#include "gui/platform/chart.h"
#include "gui/records/records_window.h"
#include "support/quick_record_writer.h"
#include "support/window_commands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvio::gui::test {

using Kind = ScriptedDialogs::Kind;

// The records window among the program's windows, as the window tests ask of it.
struct RecordsWindowKind {
    using Window = TRecordsF;
    using Grid = QTableView;
    static TRecordsF& Of(ProgramWindows& windows) { return *windows.recordsF; }
    // Counts the samples in the window's record, independently of the rows in the grid.
    static int32_t Count(const TRecordsF& window) { return window.Record().RecordCount; }

    static constexpr const char* kGrid = "StringGrid1";
    static constexpr const char* kOpenFromMain = "actOpenRecordFile";
    static constexpr const char* kExtension = ".reco";
    // One row for each chart, in the order pressure, flow, temperature, which kPrinted and the
    // chart tabs in kTabs follow too.
    static constexpr tarvio::test::ChartButtonNames kCharts[] = {
        {"diaZoomInP", "diaZoomOutP", "diaZoom100P", "diaTitleP", "diaPrintP", "diaExportPngP",
         "diaExportSvgP", "diaCopyP"},
        {"diaZoomInF", "diaZoomOutF", "diaZoom100F", "diaTitleF", "diaPrintF", "diaExportPngF",
         "diaExportSvgF", "diaCopyF"},
        {"diaZoomInT", "diaZoomOutT", "diaZoom100T", "diaTitleT", "diaPrintT", "diaExportPngT",
         "diaExportSvgT", "diaCopyT"},
    };
    static constexpr tarvio::test::ExportCommandName kExports[] = {
        {"mExportCsv", "csv", u"CSV Files|*.csv"},
        {"mExportXls", "xls", u"XLS Files|*.xls"},
        {"mExportHtm", "htm", u"HTML Files|*.htm;*.html"},
    };

    // A record of `count` samples a second apart from 10:00:00 on 7.3.2014: pressures of
    // 10000 Pa rising by 1 Pa, flows of 300 to 349 l/h, temperatures of 20 to 22 °C.
    static bool WriteFile(const std::filesystem::path& path, int count,
                          const std::u16string& place = u"Boiler  room") {
        RecordModel record;
        record.RecordCount = count;
        record.Options = kChannelPressure | kChannelFlow | kChannelTemperature;
        // The default place has two spaces between its words while kPrinted expects one, so the
        // printed title also covers the joining of spaces.
        record.RecordTexts.Place = place;
        record.RecordTexts.Description = u"Night set-back";
        record.Valve = {u"Brennvik", u"BV-S DN15.xml", 3.5, false, 0};
        for (int i = 0; i < count; ++i) {
            // Sample 3499 falls at 36000 + 3499 = 39499 seconds, which the divisions below turn
            // into 10:58:19.
            const int seconds = 10 * 3600 + i;
            char time[16];
            std::snprintf(time, sizeof time, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                          seconds % 60);
            // Values are stored as text. Flow repeats after 50 samples and temperature after 3,
            // while pressure keeps rising and so identifies a sample. The count has to fit into
            // RecordSet.
            record.RecordSet[static_cast<size_t>(i)] = {
                u"7.3.2014", FromUtf8(time), FromUtf8(std::to_string(10000 + i)),
                FromUtf8(std::to_string(300 + i % 50)), FromUtf8(std::to_string(20 + i % 3))};
        }
        return WriteRecordFile(path, record);
    }

    // Four samples, their pressures and dates out of order.
    static bool WriteSortable(const std::filesystem::path& path) {
        // The values tell a sort by value from a sort by text. Pressures by value run 800, 9000,
        // 12000, 100000, but as text 100000 would come first. Dates by value start with 28.2. and
        // 1.3., but as text 1.3. and 10.3. would lead.
        RecordModel record;
        record.RecordCount = 4;
        // Flow is not among the channels, so its texts below stay empty.
        record.Options = kChannelPressure | kChannelTemperature;
        record.Valve = {u"Brennvik", u"BV-S DN15.xml", 3.5, false, 0};
        record.RecordSet[0] = {u"9.3.2014", u"8:00:00", u"9000", u"", u"20"};
        record.RecordSet[1] = {u"28.2.2014", u"23:59:59", u"100000", u"", u"21"};
        record.RecordSet[2] = {u"10.3.2014", u"10:00:00", u"800", u"", u"19"};
        record.RecordSet[3] = {u"1.3.2014", u"0:00:00", u"12000", u"", u"22"};
        return WriteRecordFile(path, record);
    }
    // These are not the column numbers that Cell takes: there column 1 holds the time, while here
    // 1 is the date.
    static constexpr int kPressure = 3;
    static constexpr int kDate = 1;
    static constexpr const char* kFileOrderHeading = "No.";
    static constexpr const char* kPageSetup = "mPageSetup";

    static bool WriteExported(const std::filesystem::path& path) { return WriteFile(path, 3); }
    // The three samples of WriteExported. Pascals become kilopascals with one decimal, so 10000,
    // 10001 and 10002 all read 10.0. The columns are parted by tabs, and an empty line ends the
    // text.
    static constexpr const char* kExportedCsv =
        "Date\tTime\tPressure [kPa]\tFlow [l/h]\tTemperature [°C]\n"
        "7.3.2014\t10:00:00\t10.0\t300\t20.0\n"
        "7.3.2014\t10:00:01\t10.0\t301\t21.0\n"
        "7.3.2014\t10:00:02\t10.0\t302\t22.0\n\n";
    // The time of the last of the three samples, so finding it shows that the export reached the
    // end of the table.
    static constexpr const char* kExportedHtml = "<td>10:00:02</td>";

    // The period fits a record of 3500 samples from WriteFile: 10:00:00 plus 3499 seconds is
    // 10:58:19.
    static constexpr tarvio::test::ChartWords kPrinted[] = {
        {"Boiler room", "Pressure [kPa]", "7.3.2014 10:00:00",
         "Description: Night set-back · Valve: Brennvik BV-S DN15"},
        {"Boiler room", "Flow [l/h]", "7.3.2014 10:00:00",
         "Period: 7.3.2014 10:00:00 – 7.3.2014 10:58:19"},
        {"Boiler room", "Temperature [°C]", "7.3.2014 10:00:00", "Presetting: 3.5"},
    };

    static constexpr const char* kTabs[] = {"Table of records", "Pressure chart", "Flow chart",
                                            "Temperature chart"};
    static constexpr tarvio::test::ShownText kTexts[] = {
        {"mOpen", "Open..."}, {"mExportHtm", "Export to HTM"}, {"diaZoom100F", "Zoom 100%"}};
    static constexpr const char* kFileMenuLookups[] = {"File", "Open",          "Records",
                                                       "Exit", "Export to XLS", "Export to CSV"};
    static constexpr const char* kTitle = "Records";
    static constexpr const char* kGermanFirstTab = "Tabelle der Aufzeichnungen";
    static constexpr const char* kGermanTitle = "Aufzeichnungen";

    static constexpr const char* kOtherKind = "day.qrec";
    // A valid file of quick records, which the records window refuses to open.
    static bool WriteOtherKind(const std::filesystem::path& path) {
        return tarvio::test::WriteQuickRecords(path, tarvio::test::QuickReadings(3));
    }
};

// The records window of the program's windows.
class RecordsWindowTest : public tarvio::test::WindowCommandsTest<RecordsWindowKind> {
protected:
    // Lets the event loop run for a while, as the user waits.
    static void Wait(int milliseconds) {
        // Keeps handling events instead of sleeping, so timers and repaints still run. One pass
        // handles events for about 10 ms at most, so the wait can last a little longer than asked.
        // With zero or less no event is handled.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

} // namespace tarvio::gui::test
