/*
 * Runs one read over the link and reports its stages in the records window. ReadAndDecode makes
 * the calls between open and close, and its outcome tells ReadRecordFromDevice whether the window
 * has to be filled again. The header and image must come from the link before decoding, since the
 * decoder takes its channel flags and image end from that header.
 */
#include "core/records/device_read.h"

#include "core/lang/translate.h"
#include "core/records/memory_image_decoder.h"

namespace tarvio {

namespace {

// Failures are split by whether this read has changed the record: before decoding it is untouched,
// afterwards it already holds the new samples.
enum class ReadOutcome { Read, FailedBeforeDecoding, FailedAfterDecoding };

ReadOutcome ReadAndDecode(DeviceRead& read) {
    if (!read.link.ReadRecordInfo(read.header) ||
        !read.link.ReadMemoryImage(read.header, read.image))
        return ReadOutcome::FailedBeforeDecoding;
    read.window.ShowStatus(TranslateEllipsis(u"Decoding records"));
    DecodeMemoryImage(read.image, read.header, read.valve, read.record);
    if (!read.link.FinishRead())
        return ReadOutcome::FailedAfterDecoding;
    return ReadOutcome::Read;
}

} // namespace

bool ReadRecordFromDevice(DeviceRead& read) {
    DeviceLink& link = read.link;
    if (!link.LinkReady() || !link.LinkOpen())
        return false;
    if (link.LinkBusy()) {
        link.LinkClose();
        return false;
    }
    const ReadOutcome outcome = ReadAndDecode(read);
    if (outcome != ReadOutcome::Read) {
        // The link's own words, not looked up. The link is closed as after a read, never left
        // open for the next one to find busy.
        read.window.ShowStatus(u"Reading error");
        link.LinkClose();
        if (outcome == ReadOutcome::FailedAfterDecoding)
            read.window.ShowRecord();
        return false;
    }
    read.window.ShowStatus(u"Record read");
    link.LinkClose();
    read.window.ShowRecord();
    // An image end at or below the first sample offset, 4760, decodes to 0 samples; that still
    // counts as a successful read.
    read.window.ShowStatus(read.record.RecordCount > 0 ? Translate(u"Record was read successfully")
                                                       : Translate(u"No Records"));
    return true;
}

void NewRecordFromMain(DeviceLink& link, const TRecordHeader& header, MainWindowSide& main) {
    main.ClearStatus();
    if (link.StartNewRecording(header))
        main.ShowRecordsWindow();
}

void ReadRecordFromMain(DeviceRead& read, MainWindowSide& main) {
    main.ClearStatus();
    if (ReadRecordFromDevice(read))
        main.ShowRecordsWindow();
}

} // namespace tarvio
