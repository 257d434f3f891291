// The memory image decoder with the header fields it reads. The input is laid out as
//   byte 0 channel flags, 1 month, 2 year less 2000, 3..4 image end (little endian),
//   5..12 presetting and 13..20 direct Kv (IEEE doubles, little endian), 21 the decimal
//   separator (bit 0: ",") and the image end's reach (bit 1: as the header gives it, else at
//   most the end of the input's samples), then maker, valve, place, description and sensor serial
//   number as UTF-8 lines, and the rest as the image's bytes from the first sample offset on.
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
#include <span>
#include <string>
#include <utility>
#include <vector>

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
    const char16_t separator = CurrentLocale().decimalSeparator;
    char plain[64];
    if (text.empty() || text.size() >= sizeof plain)
        return false;
    char* out = plain;
    for (const char16_t unit : text) {
        const char16_t c = unit == separator ? u'.' : unit;
        if ((c < u'0' || c > u'9') && c != u'+' && c != u'-' && c != u'.' && c != u'e')
            return false;
        *out++ = static_cast<char>(c);
    }
    *out = '\0';
    char* end = nullptr;
    const double value = std::strtod(plain, &end);
    return end == out && std::isfinite(value);
}

void ExpectValue(const Text& text, std::u16string_view mark, const char* what) {
    if (!IsFiniteNumber(text) && text != mark) {
        std::fprintf(stderr, "%s '%s' is neither a finite number nor its mark\n", what,
                     ToUtf8(text).c_str());
        std::abort();
    }
}

// Equal texts, compared as bytes: a comparison of texts goes unit by unit, each unit a call of
// the coverage instrumentation, which would make it the dearest part of the run.
bool SameText(const Text& a, const Text& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

bool SameSample(const TZaznamData& a, const TZaznamData& b) {
    static_assert(sizeof(TZaznamData) == 5 * sizeof(Text), "every text of a sample compared");
    return SameText(a.Date, b.Date) && SameText(a.Time, b.Time) &&
           SameText(a.Pressure, b.Pressure) && SameText(a.Flow, b.Flow) &&
           SameText(a.Temperature, b.Temperature);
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
        // A sample the same as the one before has been checked: most of an image is a steady
        // run of them.
        if (i > 0 && SameSample(sample, record.RecordSet[static_cast<size_t>(i - 1)]))
            continue;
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

void Clear(TZaznamData& sample) {
    for (Text* text :
         {&sample.Date, &sample.Time, &sample.Pressure, &sample.Flow, &sample.Temperature})
        text->clear();
}

bool SameDecode(const RecordModel& a, const RecordModel& b) {
    return a.RecordCount == b.RecordCount && a.RecordCount2 == b.RecordCount2 &&
           a.Options == b.Options && a.Valve == b.Valve &&
           std::equal(a.RecordSet.begin(), a.RecordSet.begin() + a.RecordCount, b.RecordSet.begin(),
                      SameSample);
}

// A record kept from input to input, put back into its state after each decode. Only what a
// decode changes is put back, its samples up to its count and the rest of the record: copying
// all 3501 samples for every input would cost more than the decode.
class KeptRecord {
public:
    explicit KeptRecord(const RecordModel& state) : state_(state), rest_(state), record_(state) {
        rest_.RecordSet.clear();
    }

    RecordModel& Record() { return record_; }

    void PutBack() {
        for (int32_t i = 0; i < record_.RecordCount; ++i) {
            TZaznamData& sample = record_.RecordSet[static_cast<size_t>(i)];
            const TZaznamData& was = state_.RecordSet[static_cast<size_t>(i)];
            if (IsEmpty(was))
                Clear(sample); // the quicker way to the empty sample, keeping its room
            else
                sample = was;
        }
        std::vector<TZaznamData> samples = std::move(record_.RecordSet);
        record_ = rest_;
        record_.RecordSet = std::move(samples);
    }

private:
    const RecordModel state_;
    RecordModel rest_; // the state without its samples
    RecordModel record_;
};

// The memory image kept from input to input: each input's samples written over the last one's,
// whatever of those lies past them zero again, as in a fresh image.
class KeptImage {
public:
    const MemoryImage& Holding(std::string_view samples) {
        const std::span<uint8_t> bytes = image_.Bytes().subspan(MemoryImage::kFirstSample);
        std::copy(samples.begin(), samples.end(), bytes.begin());
        if (samples.size() < written_)
            std::fill(bytes.begin() + samples.size(), bytes.begin() + written_, 0);
        written_ = samples.size();
        return image_;
    }

private:
    MemoryImage image_;
    size_t written_ = 0;
};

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
    const std::string_view samples = input.Rest().substr(
        0, std::min(input.Rest().size(), MemoryImage::kAddressable - MemoryImage::kFirstSample));
    static KeptImage kept;
    const MemoryImage& image = kept.Holding(samples);
    // An image end far past the input's samples decodes thousands of zero samples: half the
    // inputs take it as it is, the others end where their samples end.
    TRecordHeader decoded = *header;
    if (!(static_cast<uint8_t>(bytes[21]) & 2))
        decoded.ImageEnd = static_cast<uint16_t>(
            std::min<size_t>(decoded.ImageEnd, MemoryImage::kFirstSample + samples.size()));

    static KeptRecord fresh{RecordModel{}};
    TValve valve;
    DecodeMemoryImage(image, decoded, valve, fresh.Record());
    ExpectDecoded(fresh.Record(), decoded);

    static KeptRecord earlier{EarlierRead().record};
    TValve earlierValve = EarlierRead().valve;
    DecodeMemoryImage(image, decoded, earlierValve, earlier.Record());
    fuzz::Expect(SameDecode(fresh.Record(), earlier.Record()),
                 "what an earlier read left behind never changes a decode");
    fresh.PutBack();
    earlier.PutBack();
    return 0;
}
