#include "core/records/memory_image_decoder.h"

#include "core/common/error.h"
#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/lang/translate.h"
#include "core/valves/valve_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace tarvio {

namespace {

// What an unreadable device float or a flow that cannot be computed is stored as: values out
// of every range, so the records window shows them as "-----".
constexpr std::u16string_view kNoPressure = u"-1000000";
constexpr std::u16string_view kNoTemperature = u"-1000";
constexpr std::u16string_view kNoFlow = u"-1000";
constexpr std::u16string_view kNotRecorded = u"0";

// Each sample's texts are written into those of the record, reusing their room: a decode
// writes up to 17500 of them.
void AssignValue(Text& text, double value, std::u16string_view whenNotFinite, char16_t separator) {
    if (std::isfinite(value))
        text = NumberUnits::General(value, separator).View();
    else
        text = whenNotFinite;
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

// A text composed of numbers and the units between them, as "%i" and "%02i" (of 0 to 99) write
// them, made whole before it is assigned.
class Composed {
public:
    Composed& Number(int value) {
        const NumberUnits number = NumberUnits::Int(value);
        const std::u16string_view digits = number.View();
        std::copy(digits.begin(), digits.end(), units_.begin() + size_);
        size_ += digits.size();
        return *this;
    }
    Composed& TwoDigits(int value) {
        return Then(static_cast<char16_t>(u'0' + value / 10))
            .Then(static_cast<char16_t>(u'0' + value % 10));
    }
    Composed& Then(char16_t unit) {
        units_[size_++] = unit;
        return *this;
    }
    void AssignTo(Text& text) const { text.assign(units_.data(), size_); }

private:
    // Three numbers of a date and the two units between them.
    std::array<char16_t, 3 * 11 + 2> units_;
    size_t size_ = 0;
};

// The month and year of the samples, which the image does not hold: from the header's start,
// one month on whenever the day of the month goes down.
class SampleCalendar {
public:
    SampleCalendar(int month, int year) : month_(month), year_(year) {}

    // "%i.%i.%i" of the day, month and year.
    Composed DateOf(int day) {
        if (day < previousDay_) {
            ++month_;
            if (month_ == 13) {
                month_ = 1;
                ++year_;
            }
        }
        previousDay_ = day;
        return Composed().Number(day).Then(u'.').Number(month_).Then(u'.').Number(year_);
    }

private:
    int month_;
    int year_;
    int previousDay_ = 0;
};

int TimeField(uint8_t value, int highest) {
    return value > highest ? 0 : value;
}

// A sample's fields as the image holds them, the bytes of each as one word: its texts follow
// from these alone.
struct SampleWords {
    uint32_t time = 0; // second, minute, hour and day
    uint32_t pressure = 0;
    uint32_t temperature = 0;
};

// Writes the texts of the samples, one after the other, in the layout of the channel flags. A
// field whose bytes repeat those of the sample before takes that sample's text again instead of
// working it out anew: the samples of a day share their date, and a steady circuit repeats its
// readings.
class SampleWriter {
public:
    SampleWriter(const MemoryImage& image, const TRecordHeader& header, const TValve& valve)
        : image_(image), flags_(header.ChannelFlags), valve_(valve),
          separator_(CurrentLocale().decimalSeparator),
          calendar_(header.Month, header.Year + 2000) {}

    uint32_t SampleSize() const {
        return 4 + (flags_ & kChannelPressure ? 4 : 0) + (flags_ & kChannelTemperature ? 4 : 0);
    }

    // The sample at the offset, which follows the one written before.
    void Write(uint32_t at, TZaznamData& sample) {
        const SampleWords words = WordsAt(at);
        const TZaznamData* before = before_;
        constexpr uint32_t kTimeOfDay = 0xFFFFFF;
        if (before && (words.time & kTimeOfDay) == (last_.time & kTimeOfDay))
            sample.Time = before->Time;
        else
            WriteTime(words.time, sample.Time);
        // The same day as the sample before is the same date: the calendar turns on a day that
        // goes down.
        if (before && words.time >> 24 == last_.time >> 24)
            sample.Date = before->Date;
        else
            calendar_.DateOf(static_cast<int>(words.time >> 24)).AssignTo(sample.Date);
        if (!(flags_ & kChannelPressure)) {
            sample.Pressure = kNotRecorded;
            sample.Flow = kNotRecorded;
        } else if (before && words.pressure == last_.pressure) {
            sample.Pressure = before->Pressure;
            sample.Flow = before->Flow;
        } else {
            WritePressureAndFlow(DeviceFloatOf(words.pressure), sample);
        }
        if (!(flags_ & kChannelTemperature))
            sample.Temperature = kNotRecorded;
        else if (before && words.temperature == last_.temperature)
            sample.Temperature = before->Temperature;
        else
            AssignValue(sample.Temperature, DeviceFloatOf(words.temperature), kNoTemperature,
                        separator_);
        before_ = &sample;
        last_ = words;
    }

private:
    SampleWords WordsAt(uint32_t at) const {
        SampleWords words;
        words.time = image_.Word(at);
        at += 4;
        if (flags_ & kChannelPressure) {
            words.pressure = image_.Word(at);
            at += 4;
        }
        if (flags_ & kChannelTemperature)
            words.temperature = image_.Word(at);
        return words;
    }

    static void WriteTime(uint32_t word, Text& time) {
        const int second = TimeField(static_cast<uint8_t>(word), 59);
        const int minute = TimeField(static_cast<uint8_t>(word >> 8), 59);
        const int hour = TimeField(static_cast<uint8_t>(word >> 16), 23);
        Composed().Number(hour).Then(u':').TwoDigits(minute).Then(u':').TwoDigits(second).AssignTo(
            time);
    }

    void WritePressureAndFlow(double pressure, TZaznamData& sample) const {
        AssignValue(sample.Pressure, pressure, kNoPressure, separator_);
        if (!(flags_ & kChannelFlow))
            sample.Flow = kNotRecorded;
        else if (!std::isfinite(pressure))
            sample.Flow = kNoFlow;
        else
            AssignValue(sample.Flow, FlowFromPressure(valve_, pressure), kNoFlow, separator_);
    }

    const MemoryImage& image_;
    const uint8_t flags_;
    const TValve& valve_;
    const char16_t separator_;
    SampleCalendar calendar_;
    const TZaznamData* before_ = nullptr;
    SampleWords last_;
};

} // namespace

void DecodeMemoryImage(const MemoryImage& image, const TRecordHeader& header, TValve& valve,
                       RecordModel& record) {
    TZaznam& texts = record.RecordTexts;
    texts.Place = header.Place;
    texts.Description = header.Description;
    texts.SensorSN = header.SensorSerialNumber;
    record.Options = header.ChannelFlags;
    TakeValve(header, valve, record);
    ClearSecondSeries(record);

    SampleWriter writer(image, header, valve);
    // Wider than the image's 16-bit offsets, so it never wraps; the image end is below 65536.
    uint32_t q = MemoryImage::kFirstSample;
    int32_t n = 0;
    while (q < header.ImageEnd && n < kMaxRecordSamples) {
        writer.Write(q, record.RecordSet[n]);
        q += writer.SampleSize();
        ++n;
    }
    record.RecordCount = n;
}

} // namespace tarvio
