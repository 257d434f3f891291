#include "core/records/memory_image_decoder.h"

#include "core/common/error.h"
#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"
#include "core/valves/valve_document.h"

#include <cmath>
#include <cstdio>

namespace tarvio {

namespace {

// What an unreadable device float or a flow that cannot be computed is stored as: values out
// of every range, so the records window shows them as "-----".
constexpr std::u16string_view kNoPressure = u"-1000000";
constexpr std::u16string_view kNoTemperature = u"-1000";
constexpr std::u16string_view kNoFlow = u"-1000";
constexpr std::u16string_view kNotRecorded = u"0";

Text ValueText(double value, std::u16string_view whenNotFinite) {
    if (!std::isfinite(value))
        return Text(whenNotFinite);
    return FormatGeneral(value, CurrentLocale().decimalSeparator);
}

// A valve whose document cannot be loaded computes the flows of the reset characteristic, never
// those of the valve that was loaded into the same object before.
void LoadRecordValve(TValve& valve) {
    bool loaded = false;
    try {
        loaded = LoadCharacteristic(valve);
    } catch (const Error&) {
        loaded = false;
    }
    if (!loaded) {
        ResetAsNotLoaded(valve);
        UpdateKv(valve);
    }
}

void TakeValve(const TRecordHeader& header, TValve& valve, RecordModel& record) {
    const uint8_t flags = header.ChannelFlags;
    TZaznam& texts = record.RecordTexts;
    valve.IsDirectKv = (flags & kChannelDirectKv) != 0;
    if (flags & kChannelFlow) {
        valve.Manufacturer = header.Maker;
        valve.Valve = header.Valve;
        valve.Presetting = header.Presetting;
        texts.PresettingText = FormatGeneral(header.Presetting, CurrentLocale().decimalSeparator);
        LoadRecordValve(valve);
        texts.ValveMaker = valve.Manufacturer;
        texts.ValveName = DisplayName(valve);
    }
    if (flags & kChannelDirectKv) {
        valve.DirectKv = header.DirectKv;
        UpdateKv(valve);
        texts.ValveMaker = Translate(u"Direct Kv");
        texts.ValveName.clear();
    }
    record.Valve = {header.Maker, header.Valve, header.Presetting, (flags & kChannelDirectKv) != 0,
                    header.DirectKv};
}

void ClearSecondSeries(RecordModel& record) {
    record.RecordCount2 = 0;
    record.Valve2 = {};
    record.HasPresetting2 = false;
    record.RecordTexts.ValveMaker2.clear();
    record.RecordTexts.ValveName2.clear();
    record.RecordTexts.PresettingText2.clear();
}

Text Formatted(const char* format, int a, int b, int c) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return FromUtf8(buffer);
}

// The month and year of the samples, which the image does not hold: from the header's start,
// one month on whenever the day of the month goes down.
class SampleCalendar {
public:
    SampleCalendar(int month, int year) : month_(month), year_(year) {}

    Text DateOf(int day) {
        if (day < previousDay_) {
            ++month_;
            if (month_ == 13) {
                month_ = 1;
                ++year_;
            }
        }
        previousDay_ = day;
        return Formatted("%i.%i.%i", day, month_, year_);
    }

private:
    int month_;
    int year_;
    int previousDay_ = 0;
};

int TimeField(uint8_t value, int highest) {
    return value > highest ? 0 : value;
}

} // namespace

void DecodeMemoryImage(const MemoryImage& image, const TRecordHeader& header, TValve& valve,
                       RecordModel& record) {
    const uint8_t flags = header.ChannelFlags;
    TZaznam& texts = record.RecordTexts;
    texts.Place = header.Place;
    texts.Description = header.Description;
    texts.SensorSN = header.SensorSerialNumber;
    record.Options = flags;
    TakeValve(header, valve, record);
    ClearSecondSeries(record);

    SampleCalendar calendar(header.Month, header.Year + 2000);
    // Wider than the image's 16-bit offsets, so it never wraps; the image end is below 65536.
    uint32_t q = MemoryImage::kFirstSample;
    int32_t n = 0;
    while (q < header.ImageEnd && n < kMaxRecordSamples) {
        TZaznamData& sample = record.RecordSet[n];
        const int second = TimeField(image.Byte(q), 59);
        const int minute = TimeField(image.Byte(q + 1), 59);
        const int hour = TimeField(image.Byte(q + 2), 23);
        sample.Time = Formatted("%i:%02i:%02i", hour, minute, second);
        sample.Date = calendar.DateOf(image.Byte(q + 3));
        q += 4;
        if (flags & kChannelPressure) {
            const double pressure = DeviceFloatAt(image, q);
            sample.Pressure = ValueText(pressure, kNoPressure);
            if (!(flags & kChannelFlow))
                sample.Flow = kNotRecorded;
            else if (!std::isfinite(pressure))
                sample.Flow = kNoFlow;
            else
                sample.Flow = ValueText(FlowFromPressure(valve, pressure), kNoFlow);
            q += 4;
        } else {
            sample.Pressure = kNotRecorded;
            sample.Flow = kNotRecorded;
        }
        if (flags & kChannelTemperature) {
            sample.Temperature = ValueText(DeviceFloatAt(image, q), kNoTemperature);
            q += 4;
        } else {
            sample.Temperature = kNotRecorded;
        }
        ++n;
    }
    record.RecordCount = n;
}

} // namespace tarvio
