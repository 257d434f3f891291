/*
 * Checks the order of steps when a record is read from the device, and what the windows are told
 * on the way. A scripted link and recording windows write into one shared list of calls, so a test
 * can compare the whole sequence, link steps and messages mixed. The read goes through the
 * readiness, open and busy checks, then header, image, decoding and finish, and closes the link
 * before the record is shown. The main window functions wrap this and open the records window only
 * on success.
 */
#include "core/records/device_read.h"
#include "core/records/memory_image_fixture.h"

#include <string>
#include <vector>

namespace tarvio {
namespace {

using Calls = std::vector<std::string>;

// A link that answers as told and writes down what it was asked, in one list with what the
// windows were told.
class ScriptedLink final : public DeviceLink {
public:
    // Keeps a reference, so the list must outlive the link.
    explicit ScriptedLink(Calls& calls) : calls_(calls) {}

    bool StartNewRecording(const TRecordHeader&) override { return Answer("Start", start); }
    bool LinkReady() override { return Answer("Ready", ready); }
    bool LinkOpen() override { return Answer("Open", open); }
    bool LinkBusy() override { return Answer("Busy", busy); }
    bool ReadRecordInfo(TRecordHeader& header) override {
        // Filled in even when the answer is false; a test of a failing step therefore can't rely
        // on an untouched header.
        header.SensorSerialNumber = u"SN-7";
        return Answer("Info", info);
    }
    bool ReadMemoryImage(TRecordHeader& header, MemoryImage& image) override {
        // Without channel values a sample is just its four time bytes, hence the step of 4. The
        // end offset has to agree with the number of samples, because the decoder derives its
        // count from it.
        header.ImageEnd = static_cast<uint16_t>(MemoryImage::kFirstSample + 4 * samples);
        for (int i = 0; i < samples; ++i)
            image.Bytes()[MemoryImage::kFirstSample + 4 * i + 3] = 1;
        // The samples are written before the answer, so the failing case also hands over an image
        // that could be decoded. The unchanged record count then proves that decoding was skipped.
        return Answer("Image", memory);
    }
    bool FinishRead() override { return Answer("Finish", finish); }
    void LinkClose() override { calls_.push_back("Close"); }

    bool start = true, ready = true, open = true, busy = false, info = true, memory = true,
         finish = true;
    int samples = 2;

private:
    // Notes the call before answering, so a failing step still appears in the list as the last one
    // tried.
    bool Answer(const char* call, bool answer) {
        calls_.push_back(call);
        return answer;
    }
    Calls& calls_;
};

// Plays both windows at once, which puts their messages in a single order. The "main status
// cleared" text keeps the main window's clearing apart from the status lines of the records
// window.
class RecordingWindows final : public RecordsWindowSide, public MainWindowSide {
public:
    explicit RecordingWindows(Calls& calls) : calls_(calls) {}
    void ShowStatus(const Text& text) override { calls_.push_back("status " + ToUtf8(text)); }
    void ShowRecord() override { calls_.push_back("show record"); }
    void ClearStatus() override { calls_.push_back("main status cleared"); }
    void ShowRecordsWindow() override { calls_.push_back("records window"); }

private:
    Calls& calls_;
};

class DeviceReadSequence : public test::MemoryImageFixture {
protected:
    // The result refers to the fixture's own objects, so a test can inspect record afterwards and
    // change link between two reads with the same DeviceRead.
    DeviceRead Read() { return {link, windows, header, image, record, valve}; }

    // Declared before link and windows, which refer to it, so it is built first and destroyed
    // last.
    Calls calls;
    ScriptedLink link{calls};
    RecordingWindows windows{calls};
    TRecordHeader header;
    MemoryImage image;
    RecordModel record;
    TValve valve;
};

TEST_F(DeviceReadSequence, AReadDecodesClosesTheLinkAndShowsTheRecord) {
    DeviceRead read = Read();
    EXPECT_TRUE(ReadRecordFromDevice(read));
    EXPECT_EQ(calls, (Calls{"Ready", "Open", "Busy", "Info", "Image", "status Decoding records...",
                            "Finish", "status Record read", "Close", "show record",
                            "status Record was read successfully"}));
    EXPECT_EQ(record.RecordCount, 2);
    EXPECT_EQ(record.RecordTexts.SensorSN, u"SN-7");
}

TEST_F(DeviceReadSequence, AnImageWithoutSamplesSaysNoRecords) {
    // An image that ends at the first sample is still a successful read; only the last status
    // differs.
    link.samples = 0;
    DeviceRead read = Read();
    EXPECT_TRUE(ReadRecordFromDevice(read));
    EXPECT_EQ(calls.back(), "status No Records");
    EXPECT_EQ(record.RecordCount, 0);
}

TEST_F(DeviceReadSequence, AFailingLinkStepEndsTheRead) {
    // A link that isn't ready or doesn't open has nothing to close, so Close shows up from the
    // busy check on. Only failures while reading header or image give a status text.
    const struct {
        bool ScriptedLink::*answer;
        bool value;
        Calls calls;
    } cases[] = {
        {&ScriptedLink::ready, false, {"Ready"}},
        {&ScriptedLink::open, false, {"Ready", "Open"}},
        {&ScriptedLink::busy, true, {"Ready", "Open", "Busy", "Close"}},
        {&ScriptedLink::info,
         false,
         {"Ready", "Open", "Busy", "Info", "status Reading error", "Close"}},
        {&ScriptedLink::memory,
         false,
         {"Ready", "Open", "Busy", "Info", "Image", "status Reading error", "Close"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        link.*c.answer = c.value;
        record.RecordCount = 5;
        DeviceRead read = Read();
        EXPECT_FALSE(ReadRecordFromDevice(read));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(record.RecordCount, 5) << "the record changes only by the decoder";
        // Puts back the good answer, otherwise the next case would stop at this step.
        link.*c.answer = !c.value;
    }
}

// By the time the finish step fails the record has already been replaced, so the window must show
// it to stay in line with the data. The result is still false and no success message follows.
TEST_F(DeviceReadSequence, AFailureAfterDecodingStillClosesTheLinkAndShowsTheRecord) {
    link.finish = false;
    DeviceRead read = Read();
    EXPECT_FALSE(ReadRecordFromDevice(read));
    EXPECT_EQ(calls, (Calls{"Ready", "Open", "Busy", "Info", "Image", "status Decoding records...",
                            "Finish", "status Reading error", "Close", "show record"}));
    EXPECT_EQ(record.RecordCount, 2);
}

TEST_F(DeviceReadSequence, TheMainWindowShowsTheRecordsWindowOnlyAfterASuccess) {
    NewRecordFromMain(link, header, windows);
    EXPECT_EQ(calls, (Calls{"main status cleared", "Start", "records window"}));
    calls.clear();
    link.start = false;
    NewRecordFromMain(link, header, windows);
    EXPECT_EQ(calls, (Calls{"main status cleared", "Start"}));

    calls.clear();
    DeviceRead read = Read();
    ReadRecordFromMain(read, windows);
    EXPECT_EQ(calls.front(), "main status cleared");
    EXPECT_EQ(calls.back(), "records window");
    calls.clear();
    // The same DeviceRead is used again and sees the change, as it refers to the link.
    link.open = false;
    ReadRecordFromMain(read, windows);
    EXPECT_EQ(calls, (Calls{"main status cleared", "Ready", "Open"}));
}

TEST_F(DeviceReadSequence, TheEmptyLinkReadsNothingAndLetsTheWindowClose) {
    EmptyDeviceLink empty;
    EXPECT_TRUE(empty.LinkReady());
    EXPECT_FALSE(empty.StartNewRecording(header));
    record.RecordCount = 3;
    DeviceRead read{empty, windows, header, image, record, valve};
    EXPECT_FALSE(ReadRecordFromDevice(read));
    ReadRecordFromMain(read, windows);
    NewRecordFromMain(empty, header, windows);
    // One entry from each of the two main window calls: the direct read before them tells the
    // windows nothing, and neither call opens the records window.
    EXPECT_EQ(calls, (Calls{"main status cleared", "main status cleared"}));
    EXPECT_EQ(record.RecordCount, 3);
    EXPECT_EQ(header, TRecordHeader{});
}

} // namespace
} // namespace tarvio
