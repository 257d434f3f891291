#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <vector>

namespace tarvio {

// One quick record: a single reading at one valve. Pressure in Pa, flows in l/h; presettings
// -1000 when not set, -1 for a valve without presetting.
struct TQRecords {
    Text Device;
    Text Version;
    Text Description;
    double Pressure = 0;
    double Flow = 0;
    double Requested_Flow = 0;
    Text Manufacturer;
    Text Valve_File;
    double Init_Presetting = 0;
    double Presetting = 0;
    Text Date;
    Text Time;

    bool operator==(const TQRecords&) const = default;
};

inline constexpr int32_t kMaxQuickRecords = 5000;

// The quick records of the quick records window: the entries of the last file read come first.
struct QuickRecords {
    std::vector<TQRecords> QuickRecordSet = std::vector<TQRecords>(kMaxQuickRecords);
    int32_t QuickRecordCount = 0;
    // The set a read fills, which changes places with QuickRecordSet once the file is taken: a
    // file refused half-way leaves the records shown as they were, and no read allocates a set.
    std::vector<TQRecords> ReadSet;
};

} // namespace tarvio
