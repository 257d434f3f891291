#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <vector>

namespace tarvio {

// One sample of a record. The numbers stay the texts they arrived as (Pa, l/h, °C); every
// consumer converts them with ParseNumber, so an empty or unreadable text counts as 0.
struct TZaznamData {
    Text Date;
    Text Time;
    Text Pressure;
    Text Flow;
    Text Temperature;

    bool operator==(const TZaznamData&) const = default;
};

// Whether the sample holds no text. Asked of every entry of a table, so one comparison, not five.
inline bool IsEmpty(const TZaznamData& sample) {
    return (sample.Date.size() | sample.Time.size() | sample.Pressure.size() | sample.Flow.size() |
            sample.Temperature.size()) == 0;
}

// The texts that describe the record in the records window.
struct TZaznam {
    Text Place;
    Text Description;
    Text ValveMaker;
    Text ValveName;
    Text ValveMaker2;
    Text ValveName2;
    Text PresettingText;
    Text PresettingText2;
    Text SensorSN;

    bool operator==(const TZaznam&) const = default;
};

// The valve a record was taken at, as the record names it. The record keeps its own copy, so
// whatever later loads another valve into the shared one never changes what a saved record says.
struct RecordValveValues {
    Text Manufacturer;
    Text Valve; // file name in the maker's folder of the catalogue
    double Presetting = 0;
    bool IsDirectKv = false;
    double DirectKv = 0;

    bool operator==(const RecordValveValues&) const = default;
};

// Channel flags of Options: which quantities the instrument recorded.
inline constexpr int32_t kChannelPressure = 1;
inline constexpr int32_t kChannelTemperature = 2;
inline constexpr int32_t kChannelFlow = 4; // computed from the pressure through the valve
inline constexpr int32_t kChannelDirectKv = 8;

inline constexpr int32_t kMaxRecordSamples = 3500;
inline constexpr int32_t kMaxRecordSamples2 = 2;

// The one record of the records window: its samples, the second series the instrument may add
// after them, the valves and the describing texts.
struct RecordModel {
    // 3501 elements; the last one is never part of the record.
    std::vector<TZaznamData> RecordSet = std::vector<TZaznamData>(kMaxRecordSamples + 1);
    // Only Time and the three values of the second series are used, never its Date.
    std::vector<TZaznamData> RecordSet2 = std::vector<TZaznamData>(kMaxRecordSamples2);
    int32_t RecordCount = 0;
    int32_t RecordCount2 = 0;
    int32_t Options = 0;
    TZaznam RecordTexts;
    RecordValveValues Valve;
    // The second series' valve; its presetting only when the file gave one.
    RecordValveValues Valve2;
    bool HasPresetting2 = false;

    bool operator==(const RecordModel&) const = default;
};

} // namespace tarvio
