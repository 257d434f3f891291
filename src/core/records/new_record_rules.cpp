/*
 * Turns the new record dialog's fields into the header a recording is started with. StartNewRecord
 * gets its channel flags from ChooseChannels, loads the chosen valve and only then copies the
 * valve's values into the header. PeriodIsWrong judges the period before it is narrowed to bytes,
 * and a refusal returns at once, so the start time is written only when the checks have passed.
 */
#include "core/records/new_record_rules.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"
#include "core/records/record.h"
#include "core/units/range_hint.h"
#include "core/valves/valve_document.h"
#include "core/valves/valve_names.h"

namespace tarvio {

namespace {

constexpr int32_t kHighestPeriodHours = 255;
constexpr int32_t kHighestPeriodField = 59;

} // namespace

ChannelChoice ChooseChannels(bool pressure, bool temperature, bool flow, bool directKv) {
    uint8_t flags = 0;
    if (pressure)
        flags |= kChannelPressure;
    if (temperature)
        flags |= kChannelTemperature;
    if (flow)
        flags |= kChannelFlow;
    ChannelChoice choice;
    choice.startEnabled = flags != 0 && !(flow && !pressure);
    // Flow alone is 4 and becomes 5 with the pressure added; nothing ticked is 0 and becomes 5
    // too, while temperature with flow, 6, becomes 7.
    if (!choice.startEnabled)
        flags |= kChannelPressure | (flags == 0 ? kChannelFlow : 0);
    // Added after the test, so direct Kv alone never counts as a ticked channel.
    if (directKv)
        flags |= kChannelDirectKv;
    choice.flags = flags;
    return choice;
}

bool PeriodIsWrong(int32_t hours, int32_t minutes, int32_t seconds) {
    if (hours < 0 || minutes < 0 || seconds < 0)
        return true;
    if (hours > kHighestPeriodHours || minutes > kHighestPeriodField ||
        seconds > kHighestPeriodField)
        return true;
    return hours == 0 && minutes == 0 && seconds == 0;
}

Text PresettingHint(const TValve& valve) {
    const char16_t separator = CurrentLocale().decimalSeparator;
    return u"( " +
           RangeText(FormatFixed(valve.A01, 2, separator), FormatFixed(valve.A02, 2, separator)) +
           u" )";
}

std::optional<StartRefusal> StartNewRecord(const NewRecordFields& fields, const ClockTime& now,
                                           TValve& valve, TRecordHeader& header) {
    const ChannelChoice channels =
        ChooseChannels(fields.pressure, fields.temperature, fields.flow, valve.IsDirectKv);

    valve.Manufacturer = fields.maker;
    valve.Valve = FileFromTypeName(fields.type);
    LoadCharacteristic(valve);
    // The typed value goes in after the load, so that it is clamped against the chosen valve. A
    // text that is not a number raises here, before the header has changed.
    valve.Presetting = StrToFloat(fields.presetting);
    ClampPresetting(valve);

    header.ChannelFlags = channels.flags;
    header.Maker = valve.Manufacturer;
    header.Valve = valve.Valve;
    // A valve without presettings is recorded with -1, whatever was typed.
    header.Presetting = HasPresetting(valve) ? valve.Presetting : -1.0;
    header.IsDirectKv = valve.IsDirectKv ? 1 : 0;
    header.DirectKv = valve.DirectKv;
    header.Place = fields.place;
    header.Description = fields.description;

    // Checked whole, before the header keeps the low 8 bits of each field.
    const int32_t hours = StrToInt(fields.periodHours);
    const int32_t minutes = StrToInt(fields.periodMinutes);
    const int32_t seconds = StrToInt(fields.periodSeconds);
    if (PeriodIsWrong(hours, minutes, seconds))
        return StartRefusal{Translatable(u"Wrong period format"), false};
    // Without the check above, 256 hours would be kept as 0.
    header.PeriodHours = static_cast<uint8_t>(hours);
    header.PeriodMinutes = static_cast<uint8_t>(minutes);
    header.PeriodSeconds = static_cast<uint8_t>(seconds);

    header.NumberOfSamples = StrToInt(fields.number);
    if (header.NumberOfSamples < 1 || header.NumberOfSamples > kMaxRecordSamples)
        return StartRefusal{Translatable(u"Wrong number format"), true};

    header.Hour = static_cast<uint8_t>(now.hour);
    header.Minute = static_cast<uint8_t>(now.minute);
    // A start at 0:00:42 keeps its 42 seconds, while one at 14:05:42 is stored as 14:05:00.
    header.Second = now.hour > 0 || now.minute > 0 ? 0 : static_cast<uint8_t>(now.second);
    header.Day = static_cast<uint8_t>(now.day);
    header.Month = static_cast<uint8_t>(now.month);
    // 2031 is kept as 31; the decoder adds 2000 again when it dates the samples.
    header.Year = static_cast<uint8_t>(now.year % 100);
    return std::nullopt;
}

} // namespace tarvio
