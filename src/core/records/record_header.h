#pragma once

#include "core/common/text.h"

#include <cstdint>

namespace tarvio {

// The settings of one recording: filled by the new record dialog when a recording is started,
// completed by the device link with the image end and the sensor serial number when the memory
// is read, and read by the memory image decoder.
struct TRecordHeader {
    Text Maker;
    Text Valve;            // file name in the maker's folder of the catalogue
    double Presetting = 0; // -1 when the valve has no presettings
    Text Place;
    Text Description;
    int32_t NumberOfSamples = 0;
    uint8_t ChannelFlags = 0; // the Options of a record
    uint8_t PeriodHours = 0;
    uint8_t PeriodMinutes = 0;
    uint8_t PeriodSeconds = 0;
    uint8_t Year = 0; // start year less 2000
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t Second = 0;
    uint8_t IsDirectKv = 0;
    double DirectKv = 0;
    uint16_t ImageEnd = 0; // just past the last sample byte of the memory image
    Text SensorSerialNumber;

    bool operator==(const TRecordHeader&) const = default;
};

// The header of the recording the program prepares or reads; one for the whole run.
extern TRecordHeader RecordHeader;

} // namespace tarvio
