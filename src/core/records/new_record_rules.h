#pragma once

#include "core/common/text.h"
#include "core/records/record_header.h"
#include "core/valves/valve.h"

#include <cstdint>
#include <optional>

namespace tarvio {

// The new record dialog's fields as the user left them.
struct NewRecordFields {
    bool pressure = true;
    bool flow = true;
    bool temperature = true;
    Text maker;
    Text type; // the type name the list shows
    Text presetting;
    Text place;
    Text description;
    Text periodHours;
    Text periodMinutes;
    Text periodSeconds;
    Text number;
};

// The channel flags of the ticked channels and whether they can be recorded: flow needs the
// pressure it is computed from, and something must be ticked. A set that cannot be recorded
// holds the flags it would have with the pressure added. A direct-Kv valve adds its flag.
struct ChannelChoice {
    uint8_t flags = 0;
    bool startEnabled = false;
};
ChannelChoice ChooseChannels(bool pressure, bool temperature, bool flow, bool directKv);

// A period is wrong when a field is below 0, the minutes or seconds exceed 59, the hours exceed
// 255, or it is 0:00:00.
bool PeriodIsWrong(int32_t hours, int32_t minutes, int32_t seconds);

// The presetting range of a valve as the dialog hints it: "( 0.00 to 8.00 )".
Text PresettingHint(const TValve& valve);

// The PC clock's local date and time when a recording is started.
struct ClockTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Why a Start was refused: the message to show under the caption "Error" (both looked up when
// shown), and whether the number field gets the focus.
struct StartRefusal {
    Text message;
    bool focusNumber = false;
};

// The Start of the new record dialog: the channels, the chosen valve loaded into valve with the
// typed presetting brought into its range, then the header's valve, place and description, the
// period ("Wrong period format"), the number of samples ("Wrong number format", 1 to 3500) and
// at last the start time, whose second is kept only for a start in the first minute of the day.
// Fields are written as the checks pass, so a refused Start leaves those before it changed. A
// presetting, period or number text that is not a number raises its conversion error.
std::optional<StartRefusal> StartNewRecord(const NewRecordFields& fields, const ClockTime& now,
                                           TValve& valve, TRecordHeader& header);

} // namespace tarvio
