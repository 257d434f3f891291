// The memory image decoder with the header fields it reads. The input is laid out as
//   byte 0 channel flags, 1 month, 2 year less 2000, 3..4 image end (little endian),
//   5..12 presetting and 13..20 direct Kv (IEEE doubles, little endian), 21 the decimal
//   separator (odd: ","), then maker, valve, place, description and sensor serial number as
//   UTF-8 lines, and the rest as the image's bytes from the first sample offset on.
// A header whose reals are not finite is skipped: neither the new record dialog nor the
// command line's header file lets one through. Each image is decoded into a fresh valve and
// record and into ones an earlier read left behind; both give the same samples.
#include "core/common/user_locale.h"
#include "core/records/memory_image.h"
#include "core/records/memory_image_decoder.h"
#include "core/valves/valve_document.h"
#include "fuzz_support.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace tarvio;

constexpr size_t kFixedFields = 22;

class InputReader {
public:
    explicit InputReader(std::string_view bytes) : rest_(bytes) {}

    uint8_t Byte(size_t at) const { return static_cast<uint8_t>(rest_[at]); }
    double Double(size_t at) const {
        uint64_t bits = 0;
        for (size_t i = 0; i < 8; ++i)
            bits |= static_cast<uint64_t>(Byte(at + i)) << (8 * i);
        return std::bit_cast<double>(bits);
    }
    void Skip(size_t count) { rest_.remove_prefix(count); }
    Text Line() {
        const size_t end = std::min(rest_.find('\n'), rest_.size());
        const Text line = FromUtf8(rest_.substr(0, end));
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return line;
    }
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

std::optional<TRecordHeader> HeaderOf(InputReader& input) {
    TRecordHeader header;
    header.ChannelFlags = input.Byte(0);
    header.Month = input.Byte(1);
    header.Year = input.Byte(2);
    header.ImageEnd = static_cast<uint16_t>(input.Byte(3) | input.Byte(4) << 8);
    header.Presetting = input.Double(5);
    header.DirectKv = input.Double(13);
    if (!std::isfinite(header.Presetting) || !std::isfinite(header.DirectKv))
        return std::nullopt;
    SetCurrentLocale(UserLocale{.decimalSeparator = input.Byte(21) % 2 ? u',' : u'.'});
    input.Skip(kFixedFields);
    header.Maker = input.Line();
    header.Valve = input.Line();
    header.Place = input.Line();
    header.Description = input.Line();
    header.SensorSerialNumber = input.Line();
    return header;
}

// What a record read before leaves in the shared valve and in the records window's record.
struct LeftBehind {
    TValve valve;
    RecordModel record;
};

const LeftBehind& EarlierRead() {
    static const LeftBehind earlier = [] {
        LeftBehind made;
        made.valve.Manufacturer = u"Calidor";
        made.valve.Valve = u"CMV DN15.xml";
        made.valve.Presetting = 2.5;
        fuzz::Expect(LoadCharacteristic(made.valve), "the earlier valve loads");
        made.valve.IsDirectKv = true;
        made.valve.DirectKv = 3.7;
        made.record.RecordSet.front() = {u"1.1.2001", u"1:01:01", u"111", u"222", u"33"};
        made.record.RecordCount = kMaxRecordSamples;
        made.record.RecordCount2 = kMaxRecordSamples2;
        made.record.Valve2 = {u"Velmora", u"x.xml", 1, true, 9};
        return made;
    }();
    return earlier;
}

int32_t SampleSize(uint8_t flags) {
    return 4 + (flags & kChannelPressure ? 4 : 0) + (flags & kChannelTemperature ? 4 : 0);
}

// The samples that start before the image end, at most the table's.
int32_t ExpectedCount(const TRecordHeader& header) {
    if (header.ImageEnd <= MemoryImage::kFirstSample)
        return 0;
    const int32_t size = SampleSize(header.ChannelFlags);
    const int32_t started =
        (static_cast<int32_t>(header.ImageEnd - MemoryImage::kFirstSample) + size - 1) / size;
    return std::min(started, kMaxRecordSamples);
}

// A decimal text in the user's separator whose value is finite.
bool IsFiniteNumber(const Text& text) {
    std::string plain = ToUtf8(text);
    std::replace(plain.begin(), plain.end(), static_cast<char>(CurrentLocale().decimalSeparator),
                 '.');
    if (plain.empty() || plain.find_first_not_of("0123456789+-.e") != std::string::npos)
        return false;
    char* end = nullptr;
    const double value = std::strtod(plain.c_str(), &end);
    return end == plain.c_str() + plain.size() && std::isfinite(value);
}

void ExpectValue(const Text& text, std::u16string_view mark, const char* what) {
    if (text != mark && !IsFiniteNumber(text)) {
        std::fprintf(stderr, "%s '%s' is neither a finite number nor its mark\n", what,
                     ToUtf8(text).c_str());
        std::abort();
    }
}

void ExpectDecoded(const RecordModel& record, const TRecordHeader& header) {
    const uint8_t flags = header.ChannelFlags;
    fuzz::Expect(record.RecordCount == ExpectedCount(header),
                 "every sample that starts before the image end is decoded, at most 3500");
    fuzz::Expect(record.RecordCount2 == 0, "a decoded record has no second series");
    fuzz::Expect(record.Options == flags, "the record's channels are the header's");
    fuzz::Expect(record.RecordSet.size() == kMaxRecordSamples + 1 &&
                     record.RecordSet2.size() == kMaxRecordSamples2,
                 "the sample tables keep their size");
    for (int32_t i = 0; i < record.RecordCount; ++i) {
        const TZaznamData& sample = record.RecordSet[static_cast<size_t>(i)];
        fuzz::Expect(!sample.Date.empty() && !sample.Time.empty(), "every sample has its time");
        if (flags & kChannelPressure)
            ExpectValue(sample.Pressure, u"-1000000", "Pressure");
        else
            fuzz::Expect(sample.Pressure == u"0", "no pressure without its channel");
        if (flags & kChannelPressure && flags & kChannelFlow)
            ExpectValue(sample.Flow, u"-1000", "Flow");
        else
            fuzz::Expect(sample.Flow == u"0", "no flow without pressure and flow channels");
        if (flags & kChannelTemperature)
            ExpectValue(sample.Temperature, u"-1000", "Temperature");
        else
            fuzz::Expect(sample.Temperature == u"0", "no temperature without its channel");
    }
    fuzz::ExpectNumber(record.Valve.Presetting, "Presetting");
    fuzz::ExpectNumber(record.Valve.DirectKv, "DirectKv");
}

bool SameDecode(const RecordModel& a, const RecordModel& b) {
    return a.RecordCount == b.RecordCount && a.RecordCount2 == b.RecordCount2 &&
           a.Options == b.Options && a.Valve == b.Valve &&
           std::equal(a.RecordSet.begin(), a.RecordSet.begin() + a.RecordCount,
                      b.RecordSet.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ProgramFolderCopy();
    const std::string_view bytes = fuzz::AsBytes(data, size);
    if (bytes.size() < kFixedFields)
        return 0;
    InputReader input(bytes);
    const std::optional<TRecordHeader> header = HeaderOf(input);
    if (!header)
        return 0;
    MemoryImage image;
    const std::string_view samples = input.Rest().substr(
        0, std::min(input.Rest().size(), MemoryImage::kAddressable - MemoryImage::kFirstSample));
    std::memcpy(image.Bytes().data() + MemoryImage::kFirstSample, samples.data(), samples.size());

    TValve valve;
    RecordModel record;
    DecodeMemoryImage(image, *header, valve, record);
    ExpectDecoded(record, *header);

    LeftBehind earlier = EarlierRead();
    DecodeMemoryImage(image, *header, earlier.valve, earlier.record);
    fuzz::Expect(SameDecode(record, earlier.record),
                 "what an earlier read left behind never changes a decode");
    return 0;
}
