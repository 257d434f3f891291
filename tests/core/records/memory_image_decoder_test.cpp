/*
 * Checks the decoding of a raw memory image and its header into a record of texts. ImageBuilder
 * lays down time fields and device floats, Header supplies the valve, channels, start month and
 * image end, and DecodeMemoryImage fills the record and sets up the valve used for the flows.
 * Valve and record belong to the fixture and keep their content between calls, which several tests
 * use to catch state left over from an earlier decoding. The later tests run random images through
 * the decoder and pass a decoded record on to the table view and the record file.
 */
#include "core/records/memory_image_decoder.h"
#include "core/records/memory_image_fixture.h"
#include "core/records/record_file.h"
#include "core/records/records_view.h"
#include "core/valves/valve_document.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace tarvio {
namespace {

using test::DeviceBytes;
using test::ImageBuilder;

class MemoryImageDecoder : public test::MemoryImageFixture {
protected:
    // Of the flags, 1 means pressure is stored, 2 temperature is stored, 4 flow is computed and 8
    // the direct Kv replaces the valve. The year counts from 2000. The end must match the built
    // image, since the sample count comes from it.
    TRecordHeader Header(uint8_t flags, uint16_t end) const {
        TRecordHeader header;
        header.Maker = u"Calidor";
        header.Valve = u"Orifice DN40.xml"; // Kv 21, no presetting
        header.Presetting = 2.5;
        header.Place = u"Boiler room";
        header.Description = u"Riser 3";
        header.SensorSerialNumber = u"SN-0042";
        header.ChannelFlags = flags;
        header.Month = 3;
        header.Year = 26;
        // Present in every header built here, but it drives the flow only with flag 8.
        header.DirectKv = 2.5;
        header.ImageEnd = end;
        return header;
    }
    void Decode(const ImageBuilder& built, const TRecordHeader& header) {
        DecodeMemoryImage(built.image, header, valve, record);
    }
    // Returns a copy, so the result stays valid when the record is decoded into again.
    TZaznamData At(int i) const { return record.RecordSet[i]; }

    TValve valve;
    RecordModel record;
};

TEST_F(MemoryImageDecoder, DecodesPressureFlowAndTemperatureThroughTheHeadersValve) {
    ImageBuilder built;
    built.Time(14, 5, 37, 9).Value(10000).Value(21.5f);
    built.Time(14, 5, 38, 9).Value(0.1f).Value(-3.25f);
    Decode(built, Header(7, built.End()));
    // The flow in l/h is Kv * 1000 * sqrt(pressure / 100000): for 10000 Pa and Kv 21 that is 21000
    // * 0.316228 = 6640.78. Numbers are written with up to 15 significant digits, which is why the
    // float nearest to 0.1 shows its tail.
    ASSERT_EQ(record.RecordCount, 2);
    EXPECT_EQ(At(0),
              (TZaznamData{u"9.3.2026", u"14:05:37", u"10000", u"6640.7830863536", u"21.5"}));
    EXPECT_EQ(At(1).Pressure, u"0.100000001490116");
    EXPECT_EQ(At(1).Temperature, u"-3.25");
    EXPECT_EQ(record.Options, 7);
    EXPECT_EQ(record.RecordTexts.Place, u"Boiler room");
    EXPECT_EQ(record.RecordTexts.Description, u"Riser 3");
    EXPECT_EQ(record.RecordTexts.SensorSN, u"SN-0042");
    EXPECT_EQ(record.RecordTexts.ValveMaker, u"Calidor");
    EXPECT_EQ(record.RecordTexts.ValveName, u"Orifice DN40");
    EXPECT_EQ(record.RecordTexts.PresettingText, u"2.5");
    // The direct Kv is copied from the header even while it is not in use.
    EXPECT_EQ(record.Valve, (RecordValveValues{u"Calidor", u"Orifice DN40.xml", 2.5, false, 2.5}));
    EXPECT_EQ(valve.Manufacturer, u"Calidor");
    EXPECT_DOUBLE_EQ(valve.FlowKv, 21);
}

TEST_F(MemoryImageDecoder, ADirectKvDrivesTheFlowsAndNamesTheValve) {
    ImageBuilder built;
    built.Time(8, 0, 0, 1).Value(10000);
    Decode(built, Header(1 | 4 | 8, built.End()));
    ASSERT_EQ(record.RecordCount, 1);
    // With the Kv of 2.5 the same pressure gives 2500 * 0.316228 = 790.57. The valve named in the
    // header plays no part, and the missing temperature channel reads as 0.
    EXPECT_EQ(At(0).Flow, u"790.569415042095");
    EXPECT_EQ(At(0).Temperature, u"0");
    EXPECT_EQ(record.RecordTexts.ValveMaker, u"Direct Kv");
    EXPECT_EQ(record.RecordTexts.ValveName, u"");
    EXPECT_TRUE(valve.IsDirectKv);
    EXPECT_TRUE(record.Valve.IsDirectKv);
    EXPECT_DOUBLE_EQ(record.Valve.DirectKv, 2.5);
}

TEST_F(MemoryImageDecoder, AnEarlierDirectKvNeverDrivesTheFlows) {
    // Left over from an earlier record. If the decoder didn't reset the flag from the header, the
    // flow would be 9000 * 0.316228, about 2846, instead of 6640.78.
    valve.IsDirectKv = true;
    valve.DirectKv = 9;
    ImageBuilder built;
    built.Time(8, 0, 0, 1).Value(10000);
    Decode(built, Header(1 | 4, built.End()));
    EXPECT_FALSE(valve.IsDirectKv);
    EXPECT_FALSE(record.Valve.IsDirectKv);
    EXPECT_EQ(At(0).Flow, u"6640.7830863536");
}

TEST_F(MemoryImageDecoder, AValveThatCannotBeLoadedComputesTheFlowsOfTheResetValve) {
    valve.Manufacturer = u"Calidor";
    valve.Valve = u"Orifice DN40.xml";
    // Loads the Kv 21 valve first, so a failed load that kept the old characteristic would show up
    // as 6640.78 instead of 0.
    ASSERT_TRUE(LoadCharacteristic(valve));
    TRecordHeader header = Header(1 | 4, 0);
    header.Valve = u"No such valve.xml";
    ImageBuilder built;
    built.Time(8, 0, 0, 1).Value(10000);
    header.ImageEnd = built.End();
    Decode(built, header);
    EXPECT_EQ(At(0).Flow, u"0");
    EXPECT_EQ(record.RecordTexts.ValveName, u"No such valve");
}

TEST_F(MemoryImageDecoder, ChannelFlagsGiveTheSampleLayout) {
    // A sample takes 4 bytes for the time and 4 for each stored value. The second sample is the
    // one compared, because a wrong length would make it start at the wrong byte. With flag 2
    // alone the single value is the temperature, and without flag 4 the flow stays 0.
    const struct {
        uint8_t flags;
        TZaznamData second; // the second of two samples, each of the layout's length
    } cases[] = {
        {3, {u"1.3.2026", u"0:00:02", u"200", u"0", u"21.5"}},
        {2, {u"1.3.2026", u"0:00:02", u"0", u"0", u"200"}},
        {1, {u"1.3.2026", u"0:00:02", u"200", u"0", u"0"}},
        {0, {u"1.3.2026", u"0:00:02", u"0", u"0", u"0"}},
    };
    for (const auto& c : cases) {
        const int values = (c.flags & 1) + (c.flags >> 1 & 1);
        ImageBuilder built;
        built.Time(0, 0, 1, 1);
        for (int v = 0; v < values; ++v)
            built.Value(100);
        built.Time(0, 0, 2, 1);
        for (int v = 0; v < values; ++v)
            built.Value(v == 0 ? 200.0f : 21.5f);
        // Starts each layout from an empty record, so nothing from the case before can pass for a
        // result.
        record = RecordModel{};
        Decode(built, Header(c.flags, built.End()));
        EXPECT_EQ(record.RecordCount, 2) << int{c.flags};
        EXPECT_EQ(At(1), c.second) << int{c.flags};
    }
}

TEST_F(MemoryImageDecoder, DaysGoingDownTurnTheMonthAndTheYear) {
    ImageBuilder built;
    // The image stores only the day; month and year come from the header and advance when a day is
    // lower than the one before. Here 31 to 1 turns December 2024 into January 2025, and the
    // repeated 2 turns nothing.
    for (const uint8_t day : {30, 31, 1, 2, 2, 2})
        built.Time(12, 0, 0, day);
    TRecordHeader header = Header(0, built.End());
    header.Month = 12;
    header.Year = 24;
    Decode(built, header);
    ASSERT_EQ(record.RecordCount, 6);
    const char16_t* dates[] = {u"30.12.2024", u"31.12.2024", u"1.1.2025",
                               u"2.1.2025",   u"2.1.2025",   u"2.1.2025"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(At(i).Date, dates[i]) << i;
}

TEST_F(MemoryImageDecoder, TimeFieldsOutOfRangeReadAsZero) {
    ImageBuilder built;
    // Each time field is replaced by 0 on its own, so 255, 7, 255 becomes 0:07:00. Days are kept
    // as they are, and the fall from 40 to 0 still turns March into April.
    built.Time(24, 60, 60, 40).Time(23, 59, 59, 0).Time(255, 7, 255, 5);
    Decode(built, Header(0, built.End()));
    ASSERT_EQ(record.RecordCount, 3);
    EXPECT_EQ(At(0).Time, u"0:00:00");
    EXPECT_EQ(At(0).Date, u"40.3.2026");
    EXPECT_EQ(At(1).Time, u"23:59:59");
    EXPECT_EQ(At(1).Date, u"0.4.2026");
    EXPECT_EQ(At(2).Time, u"0:07:00");
}

// Each decoded into the record the one before left, whose texts are longer or shorter.
TEST_F(MemoryImageDecoder, DatesAndTimesAreWrittenAsPrintfWritesThem) {
    const struct {
        uint8_t hour, minute, second, day, month, year;
    } cases[] = {
        {23, 59, 59, 255, 255, 255}, {0, 0, 0, 0, 0, 0},    {9, 9, 9, 9, 9, 9},
        {10, 10, 10, 10, 10, 10},    {1, 0, 5, 31, 12, 99}, {0, 0, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        ImageBuilder built;
        built.Time(c.hour, c.minute, c.second, c.day);
        TRecordHeader header = Header(0, built.End());
        header.Month = c.month;
        header.Year = c.year;
        Decode(built, header);
        // The hour has no leading zero, minutes and seconds have two digits. Month 0 or 255 is
        // written unchecked, and 255 as year gives 2255.
        char time[16];
        std::snprintf(time, sizeof time, "%i:%02i:%02i", c.hour, c.minute, c.second);
        char date[16];
        std::snprintf(date, sizeof date, "%i.%i.%i", c.day, c.month, c.year + 2000);
        ASSERT_EQ(record.RecordCount, 1);
        EXPECT_EQ(At(0).Time, FromUtf8(time));
        EXPECT_EQ(At(0).Date, FromUtf8(date));
    }
}

// Fields that repeat the sample before, or hold the bytes of its other fields: each sample's
// texts are those it has decoded alone. The days never go down, so no month turns.
TEST_F(MemoryImageDecoder, EverySampleHasTheTextsItHasAlone) {
    struct Sample {
        uint8_t hour, minute, second, day;
        float pressure, temperature;
    };
    // Values swap between pressure and temperature, and bytes such as 60 and 61 differ while
    // reading as the same 0. Text reused from a neighbouring sample or field by mistake would
    // differ from the text decoded alone.
    const std::vector<Sample> samples = {
        {1, 2, 3, 4, 100, 200},  {1, 2, 3, 4, 200, 200}, {1, 2, 4, 4, 200, 100},
        {1, 2, 4, 5, 200, 100},  {2, 2, 4, 5, 100, 100}, {2, 2, 4, 5, 100, 100},
        {4, 5, 5, 5, -5, 21.5f}, {60, 60, 61, 5, 0, -5}, {61, 60, 60, 5, 0, 0},
        {0, 0, 0, 6, 0, 0},      {0, 0, 0, 6, 1e-3f, 0}, {0, 0, 0, 6, 1e-3f, 1e-3f},
    };
    for (const uint8_t flags : {1 | 2 | 4, 1 | 4, 1 | 2, 2, 0}) {
        const auto lay = [flags](ImageBuilder& built, const Sample& s) {
            built.Time(s.hour, s.minute, s.second, s.day);
            if (flags & 1)
                built.Value(s.pressure);
            if (flags & 2)
                built.Value(s.temperature);
        };
        ImageBuilder built;
        for (const Sample& s : samples)
            lay(built, s);
        Decode(built, Header(flags, built.End()));
        ASSERT_EQ(record.RecordCount, static_cast<int32_t>(samples.size()));
        // A copy is needed, because the decoding of the single samples below overwrites record.
        const RecordModel whole = record;
        for (size_t i = 0; i < samples.size(); ++i) {
            ImageBuilder alone;
            lay(alone, samples[i]);
            Decode(alone, Header(flags, alone.End()));
            EXPECT_EQ(whole.RecordSet[i], At(0)) << int{flags} << " sample " << i;
        }
    }
}

TEST_F(MemoryImageDecoder, NumbersTakeTheUsersDecimalSeparator) {
    UserLocale comma;
    comma.decimalSeparator = u',';
    const test::ScopedLocale commaLocale(comma);
    ImageBuilder built;
    // The four bytes are the device form of 0.1f. The separator applies to the sample texts and to
    // the presetting text alike.
    built.Time(0, 0, 0, 1).Float({0x7B, 0x4C, 0xCC, 0xCD}).Value(2500.5f);
    TRecordHeader header = Header(1 | 2 | 4, built.End());
    header.Presetting = 0.5;
    Decode(built, header);
    EXPECT_EQ(At(0).Pressure, u"0,100000001490116");
    EXPECT_EQ(At(0).Temperature, u"2500,5");
    EXPECT_EQ(record.RecordTexts.PresettingText, u"0,5");
}

TEST_F(MemoryImageDecoder, InfiniteOrNaNFloatsAreStoredOutOfRange) {
    const DeviceBytes infinite{0xFF, 0x00, 0x00, 0x00};
    const DeviceBytes minusInfinite{0xFF, 0x80, 0x00, 0x00};
    const DeviceBytes notANumber{0xFF, 0x40, 0x00, 0x01};
    for (const DeviceBytes& bytes : {infinite, minusInfinite, notANumber}) {
        ImageBuilder built;
        built.Time(0, 0, 0, 1).Float(bytes).Float(bytes);
        for (const uint8_t flags : {7, 3}) {
            Decode(built, Header(flags, built.End()));
            EXPECT_EQ(At(0).Pressure, u"-1000000") << int{bytes[1]};
            EXPECT_EQ(At(0).Flow, flags & 4 ? u"-1000" : u"0") << int{bytes[1]};
            EXPECT_EQ(At(0).Temperature, u"-1000") << int{bytes[1]};
        }
    }
}

// A negative pressure has no real square root, so the flow gets the out of range value -1000. A
// pressure of 0 is valid and gives a flow of 0.
TEST_F(MemoryImageDecoder, ANegativePressureHasNoFlow) {
    ImageBuilder built;
    built.Time(0, 0, 0, 1).Value(-5).Time(0, 0, 1, 1).Value(0);
    Decode(built, Header(1 | 4, built.End()));
    EXPECT_EQ(At(0).Flow, u"-1000");
    EXPECT_EQ(At(1).Flow, u"0");
}

TEST_F(MemoryImageDecoder, AnImageEndAtTheFirstSampleGivesNoRecord) {
    // An empty image must still clear what the record held, including the second series with its
    // count, valve and presetting flag.
    record.RecordCount = 12;
    record.RecordCount2 = 2;
    record.Valve2 = {u"Brennvik", u"BV-S DN15.xml", 3, false, 0};
    record.HasPresetting2 = true;
    ImageBuilder built;
    Decode(built, Header(7, MemoryImage::kFirstSample));
    EXPECT_EQ(record.RecordCount, 0);
    EXPECT_EQ(record.RecordCount2, 0);
    EXPECT_EQ(record.Valve2, RecordValveValues{});
    EXPECT_FALSE(record.HasPresetting2);
}

TEST_F(MemoryImageDecoder, TheSamplesPastTheCountStayAsTheyWere) {
    // Fills all slots with a marker. The decoder writes only the slots it counts, so readers have
    // to stop at RecordCount; what lies behind it is old data.
    for (TZaznamData& sample : record.RecordSet)
        sample = {u"1.1.2001", u"1:01:01", u"111", u"222", u"33"};
    const RecordModel before = record;
    ImageBuilder built;
    built.Time(1, 2, 3, 4).Value(10000).Time(1, 2, 4, 4).Value(500);
    Decode(built, Header(1, built.End()));
    ASSERT_EQ(record.RecordCount, 2);
    EXPECT_NE(At(1), before.RecordSet[1]);
    EXPECT_TRUE(std::equal(record.RecordSet.begin() + 2, record.RecordSet.end(),
                           before.RecordSet.begin() + 2));
    EXPECT_EQ(record.RecordSet2, before.RecordSet2);
}

TEST_F(MemoryImageDecoder, ALastSampleCrossingTheImageEndIsDecodedWhole) {
    ImageBuilder built;
    built.Time(1, 2, 3, 4).Value(10000).Value(21.5f).Time(1, 2, 4, 4).Value(500);
    // With 12 bytes per sample an end 13 bytes after the start cuts into the second one. The count
    // rounds up, and the bytes past the end are read from the image, so the pressure of 500 is
    // complete.
    Decode(built, Header(3, MemoryImage::kFirstSample + 13));
    ASSERT_EQ(record.RecordCount, 2);
    EXPECT_EQ(At(1).Time, u"1:02:04");
    EXPECT_EQ(At(1).Pressure, u"500");
}

// A record holds at most 3500 samples, so the count stops there even though the image end would
// allow more.
TEST_F(MemoryImageDecoder, AnImageEndAtTheBuffersEndDecodesTheFirst3500Samples) {
    ImageBuilder built;
    std::mt19937 random(7);
    for (uint8_t& byte : built.image.Bytes())
        byte = static_cast<uint8_t>(random());
    // Byte 3 of a sample is its day, and 3499 * 12 leads to the last sample of the 12 byte layout.
    // The loop ends with flags 7, which has that layout, so the check after it sees this day.
    built.image.Bytes()[MemoryImage::kFirstSample + 3 + 3499 * 12] = 31;
    for (const uint8_t flags : {0, 3, 7}) {
        Decode(built, Header(flags, 65535));
        EXPECT_EQ(record.RecordCount, 3500) << int{flags};
    }
    EXPECT_EQ(At(3499).Date.substr(0, 3), u"31.");
}

TEST_F(MemoryImageDecoder, ReadsOfTheImageNeverLeaveItsBuffer) {
    MemoryImage image;
    image.Bytes().back() = 0x7F;
    // The 11 extra bytes let a 12 byte sample that starts at offset 65535 end exactly at the
    // buffer's end: 65535 + 12 = 65547.
    EXPECT_EQ(image.Bytes().size(), 65536u + 11);
    EXPECT_EQ(image.Byte(MemoryImage::kSize - 1), 0x7F);
    EXPECT_EQ(image.Byte(MemoryImage::kSize), 0);
    // The largest offset would wrap round to a small one if anything were added to it before the
    // bounds check.
    EXPECT_EQ(image.Byte(UINT32_MAX), 0);
    EXPECT_EQ(DeviceFloatAt(image, MemoryImage::kSize - 1), DeviceFloat(0x7F, 0, 0, 0));
}

TEST_F(MemoryImageDecoder, ADecodedRecordIsShownAndSavedAsAnyOther) {
    // The table converts to the units set at the time, so they are fixed here: 10000 Pa shows as
    // 10.0 kPa and the flow rounds to 6641 l/h.
    const test::ScopedPressureUnit kiloPascal(2);
    const test::ScopedFlowUnit litresPerHour(5);
    ImageBuilder built;
    built.Time(14, 5, 37, 9).Value(10000).Value(21.5f);
    built.Time(14, 5, 38, 9).Float({0xFF, 0, 0, 0}).Float({0xFF, 0, 0, 0});
    Decode(built, Header(7, built.End()));
    const RecordsView view = MakeRecordsView(record);
    ASSERT_EQ(view.table.size(), 3u);
    EXPECT_EQ(view.table[1], (RecordTableRow{u"9.3.2026", u"14:05:37", u"10.0", u"6641", u"21.5"}));
    EXPECT_EQ(view.table[2],
              (RecordTableRow{u"9.3.2026", u"14:05:38", u"-----", u"-----", u"-----"}));

    const test::ScratchFolder scratch;
    // The name is given without an extension; the writer adds .reco, as the reading below shows.
    ASSERT_TRUE(WriteRecordFile(scratch / "decoded", record));
    RecordModel read;
    TValve readValve;
    TValve secondValve;
    ASSERT_EQ(ReadRecordFile(scratch / "decoded.reco", read, readValve, secondValve).read,
              DocumentRead::Whole);
    EXPECT_EQ(read.RecordCount, 2);
    // The second sample holds the out of range numbers, so this also proves that they survive
    // saving and loading.
    EXPECT_EQ(read.RecordSet[1], record.RecordSet[1]);
    EXPECT_EQ(read.Valve, record.Valve);
    EXPECT_EQ(read.Options, 7);
    EXPECT_EQ(read.RecordTexts.Place, u"Boiler room");
}

// Garbled images of every layout and end: the count follows from the layout, and every text is
// one the records window reads (no "inf" or "nan", times within the day).
TEST_F(MemoryImageDecoder, GarbledImagesDecodeIntoWellFormedSamples) {
    // A fixed seed makes the images the same in each run, so a failing round can be repeated.
    std::mt19937 random(2024);
    // An exponent is allowed, since random floats can be very large or very small.
    const std::wregex number(LR"(-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)");
    const std::wregex time(LR"(([0-9]|1[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9])");
    for (int round = 0; round < 40; ++round) {
        ImageBuilder built;
        for (uint8_t& byte : built.image.Bytes())
            byte = static_cast<uint8_t>(random());
        TRecordHeader header = Header(static_cast<uint8_t>(random()), 0);
        header.ImageEnd = static_cast<uint16_t>(random());
        header.Month = static_cast<uint8_t>(random());
        header.Year = static_cast<uint8_t>(random());
        Decode(built, header);

        const int size = 4 + 4 * (header.ChannelFlags & 1) + 4 * (header.ChannelFlags >> 1 & 1);
        // An end before the first sample counts as no data. Otherwise the count is the span
        // divided by the sample size, rounded up: 13 bytes at size 12 give (13 + 11) / 12 = 2,
        // capped at 3500.
        const int span = std::max(0, header.ImageEnd - static_cast<int>(MemoryImage::kFirstSample));
        ASSERT_EQ(record.RecordCount, std::min(3500, (span + size - 1) / size)) << round;
        for (int i = 0; i < record.RecordCount; ++i) {
            const TZaznamData& sample = record.RecordSet[i];
            for (const Text* value : {&sample.Pressure, &sample.Flow, &sample.Temperature}) {
                // The standard regex traits cover char and wchar_t but not char16_t, so the text
                // is widened first.
                const std::wstring wide(value->begin(), value->end());
                ASSERT_TRUE(std::regex_match(wide, number)) << round << " " << ToUtf8(*value);
            }
            const std::wstring wideTime(sample.Time.begin(), sample.Time.end());
            ASSERT_TRUE(std::regex_match(wideTime, time)) << round << " " << ToUtf8(sample.Time);
        }
    }
}

} // namespace
} // namespace tarvio
