/*
 * Tests how the records window reads an instrument and starts a recording through a device link,
 * with a scripted link in place of the real one. The link logs each call by name and copies a
 * prepared memory image into the window's, which decodes it with the shared RecordHeader and fills
 * table, charts and fields. The window owns the link, while the fixture keeps a plain pointer to
 * change its answers between commands. That pointer must not be used once the window has been
 * given another link.
 */
#include "core/records/memory_image_fixture.h"
#include "core/records/record_header.h"
#include "core/units/flow.h"
#include "core/valves/valve_document.h"
#include "records_window_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

namespace tarvio::gui::test {
namespace {

using tarvio::test::ImageBuilder;
using Calls = std::vector<std::string>;

// An instrument that answers as told, delivers the image it was given and writes down what it
// was asked.
class ScriptedLink final : public DeviceLink {
public:
    // Both are held by reference. The fixture can clear the log or assign a new image later, and
    // the link works with the changed object.
    ScriptedLink(Calls& calls, ImageBuilder& delivered) : calls_(calls), delivered_(delivered) {}

    bool StartNewRecording(const TRecordHeader& header) override {
        startedPlace = header.Place;
        return Answer("Start", start);
    }
    bool LinkReady() override { return Answer("Ready", ready); }
    bool LinkOpen() override { return Answer("Open", open); }
    bool LinkBusy() override { return Answer("Busy", busy); }
    // Adds the serial number to the caller's header before the image is read. The tests find it
    // again in the record's texts and in the saved file.
    bool ReadRecordInfo(TRecordHeader& header) override {
        header.SensorSerialNumber = u"SN-1042";
        return Answer("Info", true);
    }
    // Overwrites the caller's image and reports in the header where the recorded data ends.
    // std::copy checks no sizes, so the destination must be at least as long as the source.
    bool ReadMemoryImage(TRecordHeader& header, MemoryImage& image) override {
        const auto bytes = delivered_.image.Bytes();
        std::copy(bytes.begin(), bytes.end(), image.Bytes().begin());
        header.ImageEnd = delivered_.End();
        return Answer("Image", true);
    }
    bool FinishRead() override { return Answer("Finish", finish); }
    void LinkClose() override { calls_.push_back("Close"); }

    // The defaults let a read run to its end. Note that busy is the one flag where false is the
    // good answer.
    bool start = true, ready = true, open = true, busy = false, finish = true;
    Text startedPlace;

private:
    // Logs before answering, so a refused call is in the list as well.
    bool Answer(const char* call, bool answer) {
        calls_.push_back(call);
        return answer;
    }
    Calls& calls_;
    ImageBuilder& delivered_;
};

// A recording with all three channels at a catalogue valve, started by the new record dialog
// in December 2024; the instrument holds three samples across the turn of the year, the last
// with a pressure it could not measure.
class DeviceLinkTest : public RecordsWindowTest {
protected:
    void SetUp() override {
        RecordsWindowTest::SetUp();
        RecordHeader.Maker = u"Brennvik";
        RecordHeader.Valve = u"BV-S DN15.xml";
        RecordHeader.Presetting = 3.5;
        // The double space is intended: the field shows it unchanged, while the chart title has a
        // single one.
        RecordHeader.Place = u"Boiler  room";
        RecordHeader.Description = u"Riser 3";
        // Three channels are flagged, but the samples below carry only pressure and temperature.
        // The flow is worked out from the pressure and the valve.
        RecordHeader.ChannelFlags = kChannelPressure | kChannelTemperature | kChannelFlow;
        RecordHeader.Month = 12;
        RecordHeader.Year = 24;
        // Samples carry a time and a day but no month or year. Starting from December 2024 in the
        // header, the step from day 31 to day 1 has to give 1.1.2025.
        delivered.Time(23, 59, 30, 31).Value(12000).Value(21.5f);
        delivered.Time(0, 0, 30, 1).Value(8000).Value(20.25f);
        delivered.Time(0, 1, 30, 1).Float({255, 0, 0, 0}).Value(19);
        auto owned = std::make_unique<ScriptedLink>(linkCalls, delivered);
        // Must be taken before the move, which leaves the unique_ptr empty.
        link = owned.get();
        Records().UseDeviceLink(std::move(owned));
    }

    std::string Field(const char* name) {
        return Records().findChild<QLineEdit*>(name)->text().toStdString();
    }
    // The flow the window should show for a pressure, through the header's valve loaded anew.
    static std::string FlowShownAt(double pascal) {
        // Manufacturer, valve and presetting repeat those of SetUp and must be changed together
        // with them, or the expected flows belong to another valve.
        TValve valve;
        valve.Manufacturer = u"Brennvik";
        valve.Valve = u"BV-S DN15.xml";
        valve.Presetting = 3.5;
        EXPECT_TRUE(LoadCharacteristic(valve));
        return ToUtf8(FlowText(FlowFromPressure(valve, pascal)));
    }

    tarvio::test::ScopedRecordHeader header;
    ImageBuilder delivered;
    Calls linkCalls;
    ScriptedLink* link = nullptr;
};

TEST_F(DeviceLinkTest, TheInstrumentCommandsAreHiddenAndDisabled) {
    for (const char* name : {"actNewRecord", "actReadRecord"}) {
        auto* action = Records().findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->isEnabled()) << name;
        EXPECT_FALSE(action->isVisible()) << name;
    }
    EXPECT_EQ(Records().findChild<QAction*>("actNewRecord")->text(), "New record");
    EXPECT_EQ(Records().findChild<QAction*>("actReadRecord")->text(), "Read record");

    auto* file = Records().findChild<QMenu*>("mFile");
    std::vector<std::string> order;
    for (const QAction* item : file->actions())
        order.push_back(item->objectName().toStdString());
    // Needs at least five entries in the menu, as the range is copied without a check.
    const std::vector<std::string> head(order.begin(), order.begin() + 5);
    EXPECT_EQ(head,
              (std::vector<std::string>{"mRecords", "New1", "mOpen", "Read1", "actSavaAsRecord1"}));
    for (const char* name : {"New1", "Read1"}) {
        auto* item = file->findChild<QAction*>(name);
        EXPECT_FALSE(item->isVisible()) << name;
        EXPECT_FALSE(item->isEnabled()) << name;
    }
    // A child of a hidden window is never visible. Only with the window shown do the checks below
    // prove that the buttons themselves are hidden.
    Records().show();
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        auto* button = Records().findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isVisible()) << name;
    }
    EXPECT_FALSE(Records().findChild<QToolButton*>("Button2")->isEnabled());
    // Hidden, yet enabled, unlike Button2: the two states are independent of each other.
    EXPECT_TRUE(Records().findChild<QToolButton*>("Button3")->isEnabled());
}

TEST_F(DeviceLinkTest, AReadDecodesTheImageIntoTheTableChartsAndFields) {
    ASSERT_TRUE(Records().actReadRecordExecute());

    // The order is part of the contract: readiness, opening and the busy state come before any
    // data, the header information before the image, and closing last.
    EXPECT_EQ(linkCalls, (Calls{"Ready", "Open", "Busy", "Info", "Image", "Finish", "Close"}));
    EXPECT_EQ(Status(), "Record was read successfully");
    // 20.25 is shown with one decimal as 20.3. In the last row the missing pressure takes the flow
    // with it, but the temperature is kept.
    const std::vector<std::vector<std::string>> rows = {
        {"31.12.2024", "23:59:30", "12.0", FlowShownAt(12000), "21.5"},
        {"1.1.2025", "0:00:30", "8.0", FlowShownAt(8000), "20.3"},
        {"1.1.2025", "0:01:30", "-----", "-----", "19.0"},
    };
    ASSERT_EQ(Grid().rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(Cell(row, column),
                      rows[static_cast<size_t>(row)][static_cast<size_t>(column)])
                << row << "," << column;
    // Guards the comparison above: with a valve that gave no flow, expected and shown text would
    // both be dashes and agree.
    EXPECT_NE(FlowShownAt(12000), "-----");
    EXPECT_EQ(Field("diaPlace"), "Boiler  room");
    EXPECT_EQ(Field("diaDescription"), "Riser 3");
    EXPECT_EQ(Field("diaValve"), "Brennvik");
    // The file extension of the valve is left off in the field, though the saved record keeps it.
    EXPECT_EQ(Field("diaValve2"), "BV-S DN15");
    EXPECT_EQ(Field("diaPreset"), "3.5");
    EXPECT_EQ(Records().Record().RecordTexts.SensorSN, u"SN-1042");
    // The unmeasured pressure has no point and no flow.
    EXPECT_EQ(ChartOf(TRecordsF::kPressure).PointCount(), 2);
    EXPECT_EQ(ChartOf(TRecordsF::kFlow).PointCount(), 2);
    EXPECT_EQ(ChartOf(TRecordsF::kTemperature).PointCount(), 3);
    EXPECT_EQ(ChartOf(TRecordsF::kTemperature).TitleLines(), std::vector<Text>{u"Boiler room"});
    EXPECT_EQ(ChartOf(TRecordsF::kTemperature).LabelAt(0), u"31.12.2024 23:59:30");
}

TEST_F(DeviceLinkTest, AReadRecordIsSavedAsARecordFile) {
    ASSERT_TRUE(Records().actReadRecordExecute());
    dialogs.fileNames.push_back(FromPath(scratch / "read"));
    Trigger("actSavaAsRecord1");
    EXPECT_EQ(Status(), "Record was saved successfully");

    RecordModel saved;
    TValve valve;
    TValve valve2;
    ASSERT_EQ(ReadRecordFile(scratch / "read.reco", saved, valve, valve2).read,
              DocumentRead::Whole);
    EXPECT_EQ(saved.RecordCount, 3);
    EXPECT_EQ(saved.Options, RecordHeader.ChannelFlags);
    EXPECT_EQ(saved.RecordSet[1], Records().Record().RecordSet[1]);
    EXPECT_EQ(saved.RecordTexts.SensorSN, u"SN-1042");
    EXPECT_EQ(saved.Valve.Manufacturer, u"Brennvik");
    EXPECT_EQ(saved.Valve.Valve, u"BV-S DN15.xml");
}

TEST_F(DeviceLinkTest, AnImageWithoutSamplesEmptiesTheTable) {
    // Fills the table first, so that an empty one afterwards is the work of the read.
    OpenFromMain(RecordFile("earlier.reco", 4));
    delivered = ImageBuilder{};
    // A recording without samples is a successful read, not an error; only the status text tells
    // of it.
    ASSERT_TRUE(Records().actReadRecordExecute());
    EXPECT_EQ(Status(), "No Records");
    EXPECT_EQ(Records().Record().RecordCount, 0);
    // The grid keeps one blank row even with no records.
    EXPECT_EQ(Grid().rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "");
}

TEST_F(DeviceLinkTest, AFailureAfterDecodingClosesTheLinkAndShowsWhatTheRecordHolds) {
    OpenFromMain(RecordFile("earlier.reco", 5));
    // The refusal comes after the image was decoded, so the three new samples have already
    // replaced the five of the file.
    link->finish = false;
    EXPECT_FALSE(Records().actReadRecordExecute());
    EXPECT_EQ(linkCalls.back(), "Close");
    EXPECT_EQ(Status(), "Reading error");
    EXPECT_EQ(Records().Record().RecordCount, 3);
    EXPECT_EQ(Grid().rowCount(), 3);
    EXPECT_EQ(Cell(2, 1), "0:01:30");
    EXPECT_EQ(Field("diaPlace"), "Boiler  room");
}

TEST_F(DeviceLinkTest, TheProgramsOwnLinkReadsNothingAndLeavesTheWindowAsItWas) {
    OpenFromMain(RecordFile("earlier.reco", 5));
    Records().UseDeviceLink(std::make_unique<EmptyDeviceLink>());
    // A known text, so that any message from the read would show as a change.
    Records().findChild<QStatusBar*>("StatusBar1")->showMessage("Done");
    dialogs.calls.clear();

    EXPECT_FALSE(Records().actReadRecordExecute());
    windows->mainF->actReadRecordExecute();
    windows->mainF->actNewRecordExecute();

    EXPECT_TRUE(dialogs.calls.empty()) << "the records window is not shown";
    EXPECT_EQ(Status(), "Done");
    EXPECT_EQ(Records().Record().RecordCount, 5);
    EXPECT_EQ(Grid().rowCount(), 5);
    EXPECT_EQ(Field("diaPlace"), "Boiler  room");
    // This is the field that proves the point: the header says "Riser 3", so the text can only
    // come from the file. The place is the same in both.
    EXPECT_EQ(Field("diaDescription"), "Night set-back");
    Records().show();
    Trigger("mClose");
    EXPECT_FALSE(Records().isVisible()) << "the empty link lets the window close";
}

TEST_F(DeviceLinkTest, TheWindowClosesOnlyWhenTheLinkIsReady) {
    Records().show();
    link->ready = false;
    Trigger("mClose");
    EXPECT_TRUE(Records().isVisible());
    // The window's own close must ask the link just as the menu command does, hence two entries in
    // the log.
    Records().close();
    EXPECT_TRUE(Records().isVisible());
    EXPECT_EQ(linkCalls, (Calls{"Ready", "Ready"}));

    link->ready = true;
    Trigger("mClose");
    EXPECT_FALSE(Records().isVisible());
}

TEST_F(DeviceLinkTest, TheMainWindowShowsTheRecordsWindowAfterASuccessfulReadOrStart) {
    QStatusBar* mainStatus = windows->mainF->statusBar();
    int shownWith = -1;
    // Runs while the main window shows the records window, so it sees the status bar already
    // cleared and the record already read.
    dialogs.modals.push_back([&](QDialog& shown) {
        EXPECT_EQ(&shown, &Records());
        EXPECT_TRUE(mainStatus->currentMessage().isEmpty());
        shownWith = Records().Record().RecordCount;
        return false;
    });
    mainStatus->showMessage("Project opened");
    windows->mainF->actReadRecordExecute();
    EXPECT_EQ(shownWith, 3);
    EXPECT_EQ(Cell(0, 0), "31.12.2024");

    link->open = false;
    dialogs.calls.clear();
    windows->mainF->actReadRecordExecute();
    // The link could not be opened, so the read fails and the window is not shown.
    EXPECT_TRUE(dialogs.calls.empty());

    // Empties the log, so that its first entry belongs to the new recording and not to the reads
    // before.
    linkCalls.clear();
    dialogs.modals.push_back([](QDialog&) { return false; });
    windows->mainF->actNewRecordExecute();
    EXPECT_EQ(linkCalls.front(), "Start");
    EXPECT_EQ(link->startedPlace, u"Boiler  room");
    EXPECT_EQ(dialogs.CallsOf(Kind::Modal).size(), 1u);
    link->start = false;
    windows->mainF->actNewRecordExecute();
    // The calls were not cleared since the successful start, so the count staying at 1 means that
    // the refused start showed no window.
    EXPECT_EQ(dialogs.CallsOf(Kind::Modal).size(), 1u);
}

} // namespace
} // namespace tarvio::gui::test
