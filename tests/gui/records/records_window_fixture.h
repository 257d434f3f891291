#pragma once

#include "common/text.h"
#include "common/user_locale.h"
#include "gui/main/program_windows.h"
#include "gui/platform/chart.h"
#include "gui/platform/scripted_dialogs.h"
#include "gui/records/records_window.h"
#include "records/record.h"
#include "records/record_file.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTableWidget>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tarvio::gui::test {

using Kind = ScriptedDialogs::Kind;

// The program's windows started on the built program folder, the user data folder in a scratch
// folder, every dialog scripted, flows in l/h and pressures in kPa.
class RecordsWindowTest : public ::testing::Test {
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

    TRecordsF& Records() { return *windows->recordsF; }
    Chart& ChartOf(TRecordsF::ChartIndex index) { return Records().ChartOf(index); }
    QTableWidget& Grid() { return *Records().findChild<QTableWidget*>("StringGrid1"); }
    std::string Cell(int row, int column) {
        const QTableWidgetItem* item = Grid().item(row, column);
        return item == nullptr ? std::string() : item->text().toStdString();
    }
    std::string Heading(int column) {
        return Grid().horizontalHeaderItem(column)->text().toStdString();
    }
    void Trigger(const char* name) {
        auto* action = Records().findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    std::string Status() {
        return Records().findChild<QStatusBar*>("StatusBar1")->currentMessage().toStdString();
    }
    // Lets the event loop run for a while, as the user waits.
    static void Wait(int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // A record of `count` samples a second apart from 10:00:00 on 7.3.2014: pressures of
    // 10000 Pa rising by 1 Pa, flows of 300 to 349 l/h, temperatures of 20 to 22 °C.
    std::filesystem::path RecordFile(const std::string& name, int count,
                                     const std::u16string& place = u"Boiler  room") {
        RecordModel record;
        record.RecordCount = count;
        record.Options = kChannelPressure | kChannelFlow | kChannelTemperature;
        record.RecordTexts.Place = place;
        record.RecordTexts.Description = u"Night set-back";
        record.Valve = {u"Brennvik", u"BV-S DN15.xml", 3.5, false, 0};
        for (int i = 0; i < count; ++i) {
            const int seconds = 10 * 3600 + i;
            char time[16];
            std::snprintf(time, sizeof time, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                          seconds % 60);
            record.RecordSet[static_cast<size_t>(i)] = {
                u"7.3.2014", FromUtf8(time), FromUtf8(std::to_string(10000 + i)),
                FromUtf8(std::to_string(300 + i % 50)), FromUtf8(std::to_string(20 + i % 3))};
        }
        const auto path = scratch / name;
        EXPECT_TRUE(WriteRecordFile(path, record));
        return path;
    }

    // The main window's "Open record file..." with the file chosen in its dialog; the records
    // window is closed again at once.
    void OpenFromMain(const std::filesystem::path& path) {
        dialogs.fileNames.push_back(FromPath(path));
        windows->mainF->findChild<QAction*>("actOpenRecordFile")->trigger();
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
