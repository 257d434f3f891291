#pragma once

#include "core/records/device_link.h"
#include "core/records/memory_image.h"
#include "core/records/record.h"
#include "core/records/record_header.h"
#include "core/valves/valve.h"

namespace tarvio {

// What the read sequence does to the records window.
class RecordsWindowSide {
public:
    virtual ~RecordsWindowSide() = default;
    virtual void ShowStatus(const Text& text) = 0;
    // Fills the table, the charts and the fields from the record.
    virtual void ShowRecord() = 0;
};

// What the main window's record sequences do to the windows.
class MainWindowSide {
public:
    virtual ~MainWindowSide() = default;
    virtual void ClearStatus() = 0;
    virtual void ShowRecordsWindow() = 0;
};

// Everything a read from the instrument touches.
struct DeviceRead {
    DeviceLink& link;
    RecordsWindowSide& window;
    TRecordHeader& header;
    MemoryImage& image;
    RecordModel& record;
    TValve& valve; // the valve the flows are computed through
};

// Reads the instrument's memory through the link and decodes it into the record: ready, open,
// not busy, then the record info, the memory image, the decoder and the end of the read. True
// when the record was read; the window then shows it with "Record was read successfully", or
// "No Records" for an image without samples. A link that is not ready or does not open ends it
// at once, a busy one is closed. When a later link step fails the status reads "Reading error"
// and the link is closed; once the decoder has changed the record the window shows what the
// record now holds.
bool ReadRecordFromDevice(DeviceRead& read);

// The main window's "New...": a recording of the header's settings, then the records window.
void NewRecordFromMain(DeviceLink& link, const TRecordHeader& header, MainWindowSide& main);
// The main window's "Read...": a read from the instrument, then the records window.
void ReadRecordFromMain(DeviceRead& read, MainWindowSide& main);

} // namespace tarvio
