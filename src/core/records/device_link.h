#pragma once

#include "core/records/memory_image.h"
#include "core/records/record_header.h"

namespace tarvio {

// The link to the instrument, in the order the read sequence calls it. A real link supplies the
// memory image, the image end and the sensor serial number between ReadRecordInfo and
// ReadMemoryImage; the other header fields stay as the new record dialog left them.
class DeviceLink {
public:
    virtual ~DeviceLink() = default;

    // True when a recording of the header's settings was set up on the instrument.
    virtual bool StartNewRecording(const TRecordHeader& header) = 0;
    // True when the link may be used, or the records window may close.
    virtual bool LinkReady() = 0;
    virtual bool LinkOpen() = 0;
    // True when the memory cannot be read now.
    virtual bool LinkBusy() = 0;
    virtual bool ReadRecordInfo(TRecordHeader& header) = 0;
    virtual bool ReadMemoryImage(TRecordHeader& header, MemoryImage& image) = 0;
    virtual bool FinishRead() = 0;
    // Ends every read that opened the link, whether it read the memory or failed.
    virtual void LinkClose() = 0;
};

// The link of this program, which has none: it does nothing and claims nothing was done. Only
// LinkReady answers true, so the records window always closes.
class EmptyDeviceLink final : public DeviceLink {
public:
    bool StartNewRecording(const TRecordHeader& header) override;
    bool LinkReady() override;
    bool LinkOpen() override;
    bool LinkBusy() override;
    bool ReadRecordInfo(TRecordHeader& header) override;
    bool ReadMemoryImage(TRecordHeader& header, MemoryImage& image) override;
    bool FinishRead() override;
    void LinkClose() override;
};

} // namespace tarvio
