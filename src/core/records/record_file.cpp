#include "records/record_file.h"

#include "common/number.h"
#include "common/user_locale.h"
#include "documents/xml_load.h"
#include "valves/valve_document.h"

#include <algorithm>
#include <optional>

namespace tarvio {

namespace {

// Element names as views of literals: their length is known when compiled, not counted again at
// every item read.
using namespace std::string_view_literals;

constexpr std::u16string_view kDevice = u"Tarvio";
constexpr std::u16string_view kFormatVersion = u"15.0.0";

// The valve elements of one Record element; those the file does not give stay empty.
struct ValveElements {
    std::optional<Text> Manufacturer;
    std::optional<Text> Valve;
    std::optional<double> Presetting;
    std::optional<bool> IsDirectKv;
    std::optional<double> DirectKv;
};

// The level-1 elements of the first Record element.
struct FirstRecordElements {
    Text Place;
    Text Description;
    Text Date; // the date of every sample that has none of its own
    Text SensorSN;
    std::optional<int32_t> Options;
    ValveElements Valve;
};

template <typename T> using Reader = bool (CXmlLoad::*)(std::u16string_view, T&) const;

template <typename T>
bool ReadOptional(const CXmlLoad& xml, Reader<T> read, std::u16string_view name,
                  std::optional<T>& out) {
    T value{};
    if (!(xml.*read)(name, value))
        return false;
    out = std::move(value);
    return true;
}

// The sample that the leaves of the current Measure go to: none before the first Measure, and
// none for the Measures beyond the table, whose leaves are skipped so that reading goes on.
class SampleCursor {
public:
    explicit SampleCursor(int32_t capacity) : capacity_(capacity) {}
    void Next() { index_ = std::min(index_ + 1, capacity_); }
    bool Stores() const { return index_ >= 0 && index_ < capacity_; }
    int32_t Index() const { return index_; }
    int32_t Count() const { return std::min(index_ + 1, capacity_); }

private:
    int32_t capacity_;
    int32_t index_ = -1;
};

bool ReadValveLeaf(const CXmlLoad& xml, ValveElements& valve) {
    return ReadOptional(xml, &CXmlLoad::ReadText, u"Manufacturer"sv, valve.Manufacturer) ||
           ReadOptional(xml, &CXmlLoad::ReadText, u"Valve"sv, valve.Valve) ||
           ReadOptional(xml, &CXmlLoad::ReadFloat, u"Presetting"sv, valve.Presetting) ||
           ReadOptional(xml, &CXmlLoad::ReadBool, u"IsDirectKv"sv, valve.IsDirectKv) ||
           ReadOptional(xml, &CXmlLoad::ReadFloat, u"DirectKv"sv, valve.DirectKv);
}

void ReadFirstRecordLeaf(const CXmlLoad& xml, FirstRecordElements& first) {
    xml.ReadText(u"Place"sv, first.Place) || xml.ReadText(u"Description"sv, first.Description) ||
        xml.ReadText(u"Date"sv, first.Date) || ReadValveLeaf(xml, first.Valve) ||
        ReadOptional(xml, &CXmlLoad::ReadInt, u"Options"sv, first.Options) ||
        xml.ReadText(u"SensorSN"sv, first.SensorSN);
}

void ReadSampleValues(const CXmlLoad& xml, TZaznamData& sample) {
    xml.ReadText(u"Pressure"sv, sample.Pressure) || xml.ReadText(u"Flow"sv, sample.Flow) ||
        xml.ReadText(u"Temperature"sv, sample.Temperature);
}

void ReadFirstSampleLeaf(const CXmlLoad& xml, TZaznamData& sample, const Text& recordDate) {
    if (xml.ReadText(u"Time"sv, sample.Time)) {
        if (sample.Date.empty())
            sample.Date = recordDate;
        return;
    }
    if (!xml.ReadText(u"Date"sv, sample.Date))
        ReadSampleValues(xml, sample);
}

void ReadSecondSampleLeaf(const CXmlLoad& xml, TZaznamData& sample) {
    if (!xml.ReadText(u"Time"sv, sample.Time))
        ReadSampleValues(xml, sample);
}

// From the first Record element's opening tag up to its closing tag, or the end of the file.
void ReadFirstRecord(CXmlLoad& xml, RecordModel& read, FirstRecordElements& first) {
    SampleCursor sample(kMaxRecordSamples);
    while (xml.ReadNext() != 0) {
        if (xml.Tag.empty())
            continue; // a TAB of the indentation claims nothing
        if (xml.Level == 1) {
            ReadFirstRecordLeaf(xml, first);
        } else if (xml.Level == 3) {
            if (xml.Tag == u"Measure"sv)
                sample.Next();
            else if (sample.Stores())
                ReadFirstSampleLeaf(xml, read.RecordSet[sample.Index()], first.Date);
        }
    }
    read.RecordCount = sample.Count();
}

// The optional second Record element; a file without one ends at once.
void ReadSecondRecord(CXmlLoad& xml, RecordModel& read, ValveElements& valve) {
    SampleCursor sample(kMaxRecordSamples2);
    while (xml.ReadNext() != 0) {
        if (xml.Tag.empty())
            continue; // a TAB of the indentation claims nothing
        if (xml.Level == 1) {
            ReadValveLeaf(xml, valve);
        } else if (xml.Level == 3) {
            if (xml.Tag == u"Measure"sv)
                sample.Next();
            else if (sample.Stores())
                ReadSecondSampleLeaf(xml, read.RecordSet2[sample.Index()]);
        }
    }
    read.RecordCount2 = sample.Count();
}

RecordValveValues ValveValues(const TValve& valve) {
    return {valve.Manufacturer, valve.Valve, valve.Presetting, valve.IsDirectKv, valve.DirectKv};
}

// The presetting as the records window shows it: only for a named valve that has presettings.
Text PresettingTextOf(const TValve& valve, double presetting) {
    if (!HasPresetting(valve) || valve.Valve.empty())
        return {};
    return FormatGeneral(presetting, CurrentLocale().decimalSeparator);
}

// The valve named by the first Record element, loaded, with the presetting and direct Kv the
// file gives. A valve document that raises leaves a valve that cannot be loaded, and its error.
TValve LoadFirstValve(TValve valve, const ValveElements& read, std::optional<Error>& failure) {
    valve.Manufacturer = read.Manufacturer.value_or(valve.Manufacturer);
    valve.Valve = read.Valve.value_or(valve.Valve);
    failure = LoadCharacteristicOrReset(valve);
    valve.Presetting = read.Presetting.value_or(valve.Presetting);
    valve.IsDirectKv = read.IsDirectKv.value_or(valve.IsDirectKv);
    valve.DirectKv = read.DirectKv.value_or(valve.DirectKv);
    return valve;
}

TValve LoadSecondValve(TValve valve, const ValveElements& read, std::optional<Error>& failure) {
    valve.Manufacturer = read.Manufacturer.value_or(Text());
    valve.Valve = read.Valve.value_or(Text());
    std::optional<Error> error = LoadCharacteristicOrReset(valve);
    if (!failure)
        failure = std::move(error);
    return valve;
}

void WriteSample(CXmlSave& xml, const TZaznamData& sample, bool withDate) {
    xml.BeginElement(u"Measure");
    // The reader gives a sample without a date the record's date at its Time: a sample that has
    // none keeps it so only through an empty Date after the Time.
    const bool dateFirst = withDate && !sample.Date.empty();
    if (dateFirst)
        xml.WriteText(u"Date", sample.Date);
    xml.WriteText(u"Time", sample.Time);
    if (withDate && !dateFirst)
        xml.WriteText(u"Date", sample.Date);
    xml.WriteText(u"Pressure", sample.Pressure);
    xml.WriteText(u"Flow", sample.Flow);
    xml.WriteText(u"Temperature", sample.Temperature);
    xml.EndElement(u"Measure");
}

void WriteValve(CXmlSave& xml, const RecordValveValues& valve, bool withPresetting) {
    xml.WriteText(u"Manufacturer", valve.Manufacturer);
    xml.WriteText(u"Valve", valve.Valve);
    if (withPresetting)
        xml.WriteFloat(u"Presetting", valve.Presetting);
    xml.WriteBool(u"IsDirectKv", valve.IsDirectKv);
    xml.WriteFloat(u"DirectKv", valve.DirectKv);
}

void WriteFirstRecord(CXmlSave& xml, const RecordModel& record) {
    const int32_t count = std::clamp(record.RecordCount, 0, kMaxRecordSamples);
    xml.BeginElement(u"Record");
    xml.WriteText(u"Device", kDevice);
    xml.WriteText(u"Version", kFormatVersion);
    xml.WriteText(u"Place", record.RecordTexts.Place);
    xml.WriteText(u"Description", record.RecordTexts.Description);
    xml.WriteText(u"Date", record.RecordSet[0].Date);
    xml.WriteInt(u"Count", count);
    WriteValve(xml, record.Valve, true);
    xml.WriteInt(u"Options", record.Options);
    xml.WriteText(u"SensorSN", record.RecordTexts.SensorSN);
    xml.BeginElement(u"Records");
    for (int32_t i = 0; i < count; ++i)
        WriteSample(xml, record.RecordSet[i], true);
    xml.EndElement(u"Records");
    xml.EndElement(u"Record");
}

bool HasSecondRecord(const RecordModel& record) {
    return record.RecordCount2 > 0 || !record.Valve2.Manufacturer.empty() ||
           !record.Valve2.Valve.empty();
}

// In the form the reader's second pass takes it.
void WriteSecondRecord(CXmlSave& xml, const RecordModel& record) {
    const int32_t count = std::clamp(record.RecordCount2, 0, kMaxRecordSamples2);
    xml.BeginElement(u"Record");
    xml.WriteInt(u"Count", count);
    WriteValve(xml, record.Valve2, record.HasPresetting2);
    xml.BeginElement(u"Records");
    for (int32_t i = 0; i < count; ++i)
        WriteSample(xml, record.RecordSet2[i], false);
    xml.EndElement(u"Records");
    xml.EndElement(u"Record");
}

} // namespace

std::filesystem::path RecordFilePath(const std::filesystem::path& chosen) {
    const auto& name = chosen.native();
    if (name.find(std::filesystem::path(".reco").native()) != name.npos ||
        name.find(std::filesystem::path(".RECO").native()) != name.npos)
        return chosen;
    std::filesystem::path withExtension = chosen;
    withExtension += ".reco";
    return withExtension;
}

RecordRead ReadRecordFile(const DocumentSource& document, RecordModel& record, TValve& currentValve,
                          TValve& recordValve2, IncompleteFile incomplete) {
    CXmlLoad xml; // closed on every path when it goes
    if (!xml.Open(document) || !xml.CheckHeader() || xml.ReadNext() != 1 || xml.Tag != u"Record"sv)
        return {};
    // Everything goes into a fresh model first, so a read that fails half-way leaves no mix.
    RecordModel read;
    FirstRecordElements first;
    ValveElements second;
    ReadFirstRecord(xml, read, first);
    ReadSecondRecord(xml, read, second);
    RecordRead result{xml.Incomplete() ? DocumentRead::Incomplete : DocumentRead::Whole,
                      std::nullopt};
    xml.Close();
    if (result.read == DocumentRead::Incomplete && incomplete == IncompleteFile::Refuse)
        return result;

    TValve firstValve = LoadFirstValve(currentValve, first.Valve, result.valveFailure);
    TValve secondValve = LoadSecondValve(recordValve2, second, result.valveFailure);
    read.Options = first.Options.value_or(record.Options);
    read.Valve = ValveValues(firstValve);
    read.Valve2 = {secondValve.Manufacturer, secondValve.Valve, second.Presetting.value_or(0),
                   second.IsDirectKv.value_or(false), second.DirectKv.value_or(0)};
    read.HasPresetting2 = second.Presetting.has_value();

    TZaznam& texts = read.RecordTexts;
    texts.Place = first.Place;
    texts.Description = first.Description;
    texts.ValveMaker = firstValve.Manufacturer;
    texts.ValveName = DisplayName(firstValve);
    texts.ValveMaker2 = secondValve.Manufacturer;
    texts.ValveName2 = DisplayName(secondValve);
    texts.PresettingText = PresettingTextOf(firstValve, firstValve.Presetting);
    if (second.Presetting)
        texts.PresettingText2 = PresettingTextOf(secondValve, *second.Presetting);
    texts.SensorSN = first.SensorSN;

    record = std::move(read);
    currentValve = std::move(firstValve);
    recordValve2 = std::move(secondValve);
    return result;
}

bool WriteRecordFile(CXmlSave& xml, const std::filesystem::path& path, const RecordModel& record) {
    if (!xml.Open(RecordFilePath(path)))
        return false;
    xml.WriteHeader();
    WriteFirstRecord(xml, record);
    if (HasSecondRecord(record))
        WriteSecondRecord(xml, record);
    return xml.Close();
}

bool WriteRecordFile(const std::filesystem::path& path, const RecordModel& record) {
    CXmlSave xml;
    return WriteRecordFile(xml, path, record);
}

} // namespace tarvio
