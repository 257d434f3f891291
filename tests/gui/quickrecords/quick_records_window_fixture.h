#pragma once

#include "common/text.h"
#include "common/user_locale.h"
#include "gui/main/program_windows.h"
#include "gui/platform/chart.h"
#include "gui/platform/scripted_dialogs.h"
#include "gui/quickrecords/quick_records_window.h"
#include "support/qt_application.h"
#include "support/quick_record_writer.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QStatusBar>
#include <QTableView>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tarvio::gui::test {

using Kind = ScriptedDialogs::Kind;

// The program's windows started on the built program folder, the user data folder in a scratch
// folder, every dialog scripted, flows in l/h and pressures in kPa.
class QuickRecordsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        tarvio::test::EnsureApplication();
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
        windows = std::make_unique<ProgramWindows>(dialogs);
        windows->Start();
        windows->mainF->show();
        CurrentPressure.unit = 2;
        CurrentFlow.unit = 5;
        dialogs.calls.clear();
    }
    void TearDown() override { windows.reset(); }

    TformQuickRecords& Window() { return *windows->formQuickRecords; }
    Chart& ChartOf(TformQuickRecords::ChartIndex index) { return Window().ChartOf(index); }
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
    void Trigger(const char* name) {
        auto* action = Window().findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    std::string Status() {
        return Window().findChild<QStatusBar*>("StatusBar1")->currentMessage().toStdString();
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

    // The main window's "Open quick record file..." with the file chosen in its dialog; the
    // window is closed again at once.
    void OpenFromMain(const std::filesystem::path& path) {
        dialogs.fileNames.push_back(FromPath(path));
        windows->mainF->findChild<QAction*>("actionOpenQuickRecord")->trigger();
    }

    tarvio::test::ScratchFolder scratch;
    ScriptedDialogs dialogs;
    tarvio::test::ScopedProgramFolder programFolder{tarvio::test::BuiltProgramFolder() / ""};
    tarvio::test::ScopedLocale locale{UserLocale{}};
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    tarvio::test::ScopedPressureUnit pressureUnit;
    tarvio::test::ScopedFlowUnit flowUnit;
    tarvio::test::ScopedValve currentValve{CurrentValve};
    tarvio::test::ScopedValve recordValve2{RecordValve2};
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace tarvio::gui::test
