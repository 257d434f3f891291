/*
 * Gives the shared window tests what they need to run on the quick records window:
 * WindowCommandsTest takes QuickRecordsWindowKind as its template argument and finds the window,
 * object names, sample files and expected texts in its static members. Sample writers and expected
 * constants belong together, so a changed reading also needs a change in the text expected from
 * it. QuickRecordsWindowTest adds helpers for tests of this window alone.
 */
#pragma once

#include "core/records/record.h"
#include "core/records/record_file.h"
#include "gui/platform/chart.h"
#include "gui/quickrecords/quick_records_window.h"
#include "support/quick_record_writer.h"
#include "support/window_commands.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QTableView>
#include <string>
#include <vector>

namespace tarvio::gui::test {

using Kind = ScriptedDialogs::Kind;

// The quick records window among the program's windows, as the window tests ask of it.
struct QuickRecordsWindowKind {
    using Window = TformQuickRecords;
    using Grid = QTableView;
    static TformQuickRecords& Of(ProgramWindows& windows) { return *windows.formQuickRecords; }
    // Counts the records the window holds and not the rows of its grid.
    static int32_t Count(const TformQuickRecords& window) {
        return window.Records().QuickRecordCount;
    }

    // Object names are plain strings, so a renamed widget or action shows up only when a test
    // runs, not when it is compiled.
    static constexpr const char* kGrid = "stringgridRecords";
    static constexpr const char* kOpenFromMain = "actionOpenQuickRecord";
    static constexpr const char* kExtension = ".qrec";
    // One row for each chart, with its eight buttons in a fixed order: zoom in, zoom out, 100%,
    // title, print, PNG, SVG, copy. The charts stand in the same order as in kPrinted.
    static constexpr tarvio::test::ChartButtonNames kCharts[] = {
        {"buttonZoomInFlowChart", "buttonZoomOutFlowChart", "buttonZoom100FlowChart",
         "buttonSetTitleFlowChart", "buttonPrintFlowChart", "buttonExportPngFlowChart",
         "buttonExportSvgFlowChart", "buttonCopyFlowChart"},
        {"buttonZoomInFlowDevianceChart", "buttonZoomOutFlowDevianceChart",
         "buttonZoom100FlowDevianceChart", "buttonSetTitleFlowDevianceChart",
         "buttonPrintFlowDevianceChart", "buttonExportPngFlowDevianceChart",
         "buttonExportSvgFlowDevianceChart", "buttonCopyFlowDevianceChart"},
        {"buttonZoomInPressureChart", "buttonZoomOutPressureChart", "buttonZoom100PressureChart",
         "buttonSetTitlePressureChart", "buttonPrintPressureChart", "buttonExportPngPressureChart",
         "buttonExportSvgPressureChart", "buttonCopyPressureChart"},
    };
    // Each row holds the action, the suffix and the filter of its save dialog.
    static constexpr tarvio::test::ExportCommandName kExports[] = {
        {"menuitemExportCsv", "csv", u"CSV Files|*.csv"},
        {"menuitemExportXls", "xls", u"XLS Files|*.xls"},
        {"menuitemExportHtm", "htm", u"HTML Files|*.htm;*.html"},
    };

    // QuickReadings of `count`.
    static bool WriteFile(const std::filesystem::path& path, int count) {
        return tarvio::test::WriteQuickRecords(path, tarvio::test::QuickReadings(count));
    }

    // Four readings, their pressures and dates out of order.
    static bool WriteSortable(const std::filesystem::path& path) {
        // Chosen so that sorting as text gives another order than sorting by value. Pressures by
        // value are 800, 9000, 12000, 100000, but as text 100000, 12000, 800, 9000. Dates in time
        // order run 28.2., 1.3., 9.3., 10.3., while as text 1.3. and 10.3. would come before 28.2.
        const std::pair<double, const char16_t*> readings[] = {
            {9000, u"9.3.2014"}, {100000, u"28.2.2014"}, {800, u"10.3.2014"}, {12000, u"1.3.2014"}};
        std::vector<TQRecords> records;
        for (const auto& [pressure, date] : readings) {
            records.push_back(tarvio::test::QuickReading(u"Riser", pressure, 400, 500));
            // QuickReading is given no date here, so the date is put on the record just added.
            records.back().Date = date;
        }
        return tarvio::test::WriteQuickRecords(path, records);
    }
    // Columns count from 0 in the order of the headings in kExportedCsv: Index is 0, Pressure 2
    // and Date 10.
    static constexpr int kPressure = 2;
    static constexpr int kDate = 10;
    static constexpr const char* kFileOrderHeading = "Index";
    static constexpr const char* kPageSetup = "menuitemPageSetup";

    // One reading that meets its requested flow in part, one with nothing requested.
    static bool WriteExported(const std::filesystem::path& path) {
        return tarvio::test::WriteQuickRecords(
            path, {tarvio::test::QuickReading(u"Riser 1", 12500, 450, 500),
                   tarvio::test::QuickReading(u"Riser 2", 9000, 480, 0)});
    }
    // The text for the two readings of WriteExported. 12500 appears as 12.5 under kPa, 450 of 500
    // l/h gives 90.00, and a requested flow of 0 gives a dash, as there is nothing to divide by.
    // The two tabs before 2.50 enclose an empty initial presetting, and an empty line ends the
    // table.
    static constexpr const char* kExportedCsv =
        "Index\tDescription\tPressure [kPa]\tFlow [l/h]\tRequested flow [l/h]\t"
        "Deviance [%]\tManufacturer\tValve type\tInitial presetting\tPresetting\t"
        "Date\tTime\n"
        "1\tRiser 1\t12.5\t450\t500\t90.00\tBrennvik\tBV-S DN15\t\t2.50\t"
        "12.05.2026\t10:15:30\n"
        "2\tRiser 2\t9.0\t480\t0\t-\tBrennvik\tBV-S DN15\t\t2.50\t"
        "12.05.2026\t10:15:30\n\n";
    static constexpr const char* kExportedHtml = "<td>Riser 2</td>";

    // Words expected on each chart's print: title, axis, a reading's name and a part of the
    // heading line. They hold only for a file named print.qrec with 3500 records.
    static constexpr tarvio::test::ChartWords kPrinted[] = {
        {"Flow chart", "Flow [l/h]", "Riser 0", "Quick records: print.qrec · Records: 3500"},
        {"Flow deviance chart", "Flow deviance [%]", "Riser 0", "Records: 3500"},
        {"Pressure chart", "Pressure [kPa]", "Riser 0", "Quick records: print.qrec"},
    };

    static constexpr const char* kTabs[] = {"Table of quick records", "Flow chart",
                                            "Flow deviance chart", "Pressure chart"};
    static constexpr tarvio::test::ShownText kTexts[] = {
        {"menuitemOpen", "Open quick record file..."},
        {"menuitemExportHtm", "Export to HTM"},
        {"buttonZoom100PressureChart", "Zoom 100%"}};
    // The looked-up texts carry no dots, while the caption shown for menuitemOpen ends in three.
    static constexpr const char* kFileMenuLookups[] = {
        "File", "Open quick record file", "Records", "Exit", "Export to XLS", "Export to CSV"};
    static constexpr const char* kTitle = "Quick records";
    static constexpr const char* kGermanFirstTab = "Tabelle der Schnellmessungen";
    static constexpr const char* kGermanTitle = "Schnellmessungen";

    static constexpr const char* kOtherKind = "day.reco";
    // Writes an empty record model in the format of the other records window, so the file is well
    // formed but not of this window's kind.
    static bool WriteOtherKind(const std::filesystem::path& path) {
        return WriteRecordFile(path, RecordModel{});
    }
};

// The quick records window of the program's windows.
class QuickRecordsWindowTest : public tarvio::test::WindowCommandsTest<QuickRecordsWindowKind> {
protected:
    // The heights of the chart's bars, as Qt Charts holds them.
    static std::vector<double> Bars(const Chart& chart) {
        // Goes through series, then sets, then bars, so heights of several sets follow one
        // another. Series that are not bars are skipped, and a chart without bars gives an empty
        // list.
        std::vector<double> heights;
        for (QAbstractSeries* series : chart.chart()->series())
            if (auto* bars = qobject_cast<QBarSeries*>(series))
                for (QBarSet* set : bars->barSets())
                    for (int i = 0; i < set->count(); ++i)
                        heights.push_back(set->at(i));
        return heights;
    }

    std::filesystem::path QuickRecordFile(const std::string& name,
                                          const std::vector<TQRecords>& records) {
        const auto path = scratch / name;
        // A failed write is recorded as a test failure, but the path is still returned and the
        // test goes on.
        EXPECT_TRUE(tarvio::test::WriteQuickRecords(path, records));
        return path;
    }
};

} // namespace tarvio::gui::test
