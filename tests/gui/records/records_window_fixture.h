#pragma once

#include "core/common/text.h"
#include "core/records/record.h"
#include "core/records/record_file.h"
#include "gui/platform/chart.h"
#include "gui/records/records_window.h"
#include "support/window_commands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvio::gui::test {

using Kind = ScriptedDialogs::Kind;

// The records window of the program's windows.
class RecordsWindowTest : public tarvio::test::WindowCommandsTest {
protected:
    TRecordsF& Records() { return *windows->recordsF; }
    QWidget& Tested() override { return Records(); }
    Chart& ChartOf(TRecordsF::ChartIndex index) { return Records().ChartOf(index); }
    std::vector<Chart*> Charts() override {
        return {&ChartOf(TRecordsF::kPressure), &ChartOf(TRecordsF::kFlow),
                &ChartOf(TRecordsF::kTemperature)};
    }
    QTableWidget& Grid() { return *Records().findChild<QTableWidget*>("StringGrid1"); }
    std::string Cell(int row, int column) {
        const QTableWidgetItem* item = Grid().item(row, column);
        return item == nullptr ? std::string() : item->text().toStdString();
    }
    std::string Heading(int column) {
        return Grid().horizontalHeaderItem(column)->text().toStdString();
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

    // The main window's "Open record file...".
    void OpenFromMain(const std::filesystem::path& path) override {
        OpenThroughMain("actOpenRecordFile", path);
    }
};

} // namespace tarvio::gui::test
