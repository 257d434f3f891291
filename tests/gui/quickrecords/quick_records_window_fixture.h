#pragma once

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

// The quick records window of the program's windows.
class QuickRecordsWindowTest : public tarvio::test::WindowCommandsTest {
protected:
    TformQuickRecords& Window() { return *windows->formQuickRecords; }
    QWidget& Tested() override { return Window(); }
    Chart& ChartOf(TformQuickRecords::ChartIndex index) { return Window().ChartOf(index); }
    std::vector<Chart*> Charts() override {
        return {&ChartOf(TformQuickRecords::kFlow), &ChartOf(TformQuickRecords::kFlowDeviance),
                &ChartOf(TformQuickRecords::kPressure)};
    }
    QTableView& Grid() { return *Window().findChild<QTableView*>("stringgridRecords"); }
    // A cell of the grid below its heading row.
    std::string Cell(int row, int column) {
        return Grid().model()->index(row, column).data().toString().toStdString();
    }
    std::string Heading(int column) {
        return Grid().model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }
    // The heights of the chart's bars, as Qt Charts holds them.
    static std::vector<double> Bars(const Chart& chart) {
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
        EXPECT_TRUE(tarvio::test::WriteQuickRecords(path, records));
        return path;
    }
    std::filesystem::path QuickRecordFile(const std::string& name, int count) {
        return QuickRecordFile(name, tarvio::test::QuickReadings(count));
    }

    // The main window's "Open quick record file...".
    void OpenFromMain(const std::filesystem::path& path) override {
        OpenThroughMain("actionOpenQuickRecord", path);
    }
};

} // namespace tarvio::gui::test
