#include "core/records/record_file.h"

#include "core/common/file_extension.h"
#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/documents/field_table.h"
#include "core/documents/xml_load.h"
#include "core/valves/valve_document.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace tarvio {

namespace {

// Element names as views of literals: their length is known when compiled, not counted again at
// every item read.
using namespace std::string_view_literals;

constexpr std::u16string_view kDevice = u"Tarvio";
constexpr std::u16string_view kFormatVersion = u"15.0.0";

// The level-1 leaves of a Record element. Count is taken as text, and never used: the reader
// counts the samples it reads.
struct RecordLeaves {
    Text Device;
    Text Version;
    Text Place;
    Text Description;
    Text Date; // the date of every sample that has none of its own
    Text Count;
    Text Manufacturer;
    Text Valve;
    std::optional<double> Presetting; // written only when the record has one
    bool IsDirectKv = false;
    double DirectKv = 0;
    int32_t Options = 0;
    Text SensorSN;
};

// The leaves of the first Record element in the written order.
constexpr Field<RecordLeaves> kFirstRecordFields[] = {
    {u"Device", &RecordLeaves::Device},
    {u"Version", &RecordLeaves::Version},
    {u"Place", &RecordLeaves::Place},
    {u"Description", &RecordLeaves::Description},
    {u"Date", &RecordLeaves::Date},
    {u"Count", &RecordLeaves::Count},
    {u"Manufacturer", &RecordLeaves::Manufacturer},
    {u"Valve", &RecordLeaves::Valve},
    {u"Presetting", &RecordLeaves::Presetting},
    {u"IsDirectKv", &RecordLeaves::IsDirectKv},
    {u"DirectKv", &RecordLeaves::DirectKv},
    {u"Options", &RecordLeaves::Options},
    {u"SensorSN", &RecordLeaves::SensorSN},
};
// Those of a second Record element: its Count and its valve, from Count to DirectKv above.
constexpr std::span<const Field<RecordLeaves>> kSecondRecordFields =
    std::span(kFirstRecordFields).subspan<5, 6>();

// A sample's leaves in the order of a sample with its own date. Only the samples of the first
// Record element have one.
constexpr Field<TZaznamData> kSampleFields[] = {
    {u"Date", &TZaznamData::Date},
    {u"Time", &TZaznamData::Time},
    {u"Pressure", &TZaznamData::Pressure},
    {u"Flow", &TZaznamData::Flow},
    {u"Temperature", &TZaznamData::Temperature},
};
constexpr std::span<const Field<TZaznamData>> kSampleDate = std::span(kSampleFields).first<1>();
constexpr std::span<const Field<TZaznamData>> kSampleTime =
    std::span(kSampleFields).subspan<1, 1>();
constexpr std::span<const Field<TZaznamData>> kSampleValues = std::span(kSampleFields).subspan<2>();
constexpr std::span<const Field<TZaznamData>> kUndatedSampleFields =
    std::span(kSampleFields).subspan<1>();

// The form of one Record element: its leaves, its samples' leaves, and whether a sample without
// a date of its own takes the element's.
struct RecordForm {
    std::span<const Field<RecordLeaves>> fields;
    std::span<const Field<TZaznamData>> sampleFields;
    bool dated;
};

constexpr RecordForm kFirstRecord{kFirstRecordFields, kSampleFields, true};
constexpr RecordForm kSecondRecord{kSecondRecordFields, kUndatedSampleFields, false};

void ReadSampleLeaf(const CXmlLoad& xml, const RecordForm& form, const RecordLeaves& leaves,
                    TZaznamData& sample) {
    if (ReadLeaf(xml, form.sampleFields, sample) && form.dated && xml.Tag == u"Time"sv &&
        sample.Date.empty())
        sample.Date = leaves.Date;
}

// From a Record element's opening tag up to its closing tag, or the end of the file: its
// leaves, and its samples, at most the capacity given. The Measures beyond it are skipped with
// their leaves, so that reading goes on. A file without a second Record element ends at once.
void ReadRecordElement(CXmlLoad& xml, const RecordForm& form, RecordLeaves& leaves,
                       std::vector<TZaznamData>& samples, size_t capacity) {
    // Whether the leaves of the current Measure are stored: none before the first.
    bool storing = false;
    while (xml.ReadNext() != 0) {
        if (xml.Tag.empty())
            continue; // a TAB of the indentation claims nothing
        if (xml.Level == 1) {
            ReadLeaf(xml, form.fields, leaves);
        } else if (xml.Level == 3) {
            if (xml.Tag == u"Measure"sv) {
                storing = samples.size() < capacity;
                if (storing)
                    samples.emplace_back();
            } else if (storing) {
                ReadSampleLeaf(xml, form, leaves, samples.back());
            }
        }
    }
}

// The samples read in the storage of the table given, so that no read allocates a table, and
// every entry after them empty, as in a fresh record. Most of a table is empty already, and is
// only looked at.
std::vector<TZaznamData> Table(std::vector<TZaznamData> table, std::vector<TZaznamData>& samples,
                               size_t size) {
    table.resize(size);
    const auto rest = std::move(samples.begin(), samples.end(), table.begin());
    for (auto entry = rest; entry != table.end(); ++entry) {
        if (!IsEmpty(*entry))
            *entry = TZaznamData{};
    }
    return table;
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

// The valve named by the first Record element, loaded, with the presetting the file gives. A
// valve document that raises leaves a valve that cannot be loaded, and its error.
TValve LoadFirstValve(TValve valve, const RecordLeaves& read, std::optional<Error>& failure) {
    valve.Manufacturer = read.Manufacturer;
    valve.Valve = read.Valve;
    failure = LoadCharacteristicOrReset(valve);
    valve.Presetting = read.Presetting.value_or(valve.Presetting);
    valve.IsDirectKv = read.IsDirectKv;
    valve.DirectKv = read.DirectKv;
    return valve;
}

TValve LoadSecondValve(TValve valve, const RecordLeaves& read, std::optional<Error>& failure) {
    valve.Manufacturer = read.Manufacturer;
    valve.Valve = read.Valve;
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
        WriteLeaves(xml, kSampleDate, sample);
    WriteLeaves(xml, kSampleTime, sample);
    if (withDate && !dateFirst)
        WriteLeaves(xml, kSampleDate, sample);
    WriteLeaves(xml, kSampleValues, sample);
    xml.EndElement(u"Measure");
}

void WriteRecordElement(CXmlSave& xml, const RecordForm& form, const RecordLeaves& leaves,
                        std::span<const TZaznamData> samples) {
    xml.BeginElement(u"Record");
    WriteLeaves(xml, form.fields, leaves);
    xml.BeginElement(u"Records");
    for (const TZaznamData& sample : samples)
        WriteSample(xml, sample, form.dated);
    xml.EndElement(u"Records");
    xml.EndElement(u"Record");
}

// The samples a record holds, never more than its table.
std::span<const TZaznamData> Samples(const std::vector<TZaznamData>& set, int32_t count,
                                     int32_t capacity) {
    return std::span(set).first(static_cast<size_t>(std::clamp(count, 0, capacity)));
}

RecordLeaves FirstLeaves(const RecordModel& record, size_t count) {
    const RecordValveValues& valve = record.Valve;
    return {.Device = Text(kDevice),
            .Version = Text(kFormatVersion),
            .Place = record.RecordTexts.Place,
            .Description = record.RecordTexts.Description,
            .Date = record.RecordSet[0].Date,
            .Count = FormatInt(static_cast<int32_t>(count)),
            .Manufacturer = valve.Manufacturer,
            .Valve = valve.Valve,
            .Presetting = valve.Presetting,
            .IsDirectKv = valve.IsDirectKv,
            .DirectKv = valve.DirectKv,
            .Options = record.Options,
            .SensorSN = record.RecordTexts.SensorSN};
}

// In the form the reader's second pass takes it.
RecordLeaves SecondLeaves(const RecordModel& record, size_t count) {
    const RecordValveValues& valve = record.Valve2;
    RecordLeaves leaves;
    leaves.Count = FormatInt(static_cast<int32_t>(count));
    leaves.Manufacturer = valve.Manufacturer;
    leaves.Valve = valve.Valve;
    if (record.HasPresetting2)
        leaves.Presetting = valve.Presetting;
    leaves.IsDirectKv = valve.IsDirectKv;
    leaves.DirectKv = valve.DirectKv;
    return leaves;
}

bool HasSecondRecord(const RecordModel& record) {
    return record.RecordCount2 > 0 || !record.Valve2.Manufacturer.empty() ||
           !record.Valve2.Valve.empty();
}

void WriteRecordDocument(CXmlSave& xml, const RecordModel& record) {
    xml.WriteHeader();
    const auto first = Samples(record.RecordSet, record.RecordCount, kMaxRecordSamples);
    WriteRecordElement(xml, kFirstRecord, FirstLeaves(record, first.size()), first);
    if (!HasSecondRecord(record))
        return;
    const auto second = Samples(record.RecordSet2, record.RecordCount2, kMaxRecordSamples2);
    WriteRecordElement(xml, kSecondRecord, SecondLeaves(record, second.size()), second);
}

} // namespace

std::filesystem::path RecordFilePath(const std::filesystem::path& chosen) {
    return WithExtension(chosen, u"reco");
}

RecordRead ReadRecordFile(const DocumentSource& document, RecordModel& record, TValve& currentValve,
                          TValve& recordValve2, IncompleteFile incomplete) {
    CXmlLoad xml; // closed on every path when it goes
    if (!xml.Open(document) || !xml.CheckHeader() || xml.ReadNext() != 1 || xml.Tag != u"Record"sv)
        return {};
    // Everything is read aside first, so a read that fails half-way leaves no mix. The valve
    // fields and Options that the file does not give stay as they were.
    RecordLeaves first;
    first.Manufacturer = currentValve.Manufacturer;
    first.Valve = currentValve.Valve;
    first.IsDirectKv = currentValve.IsDirectKv;
    first.DirectKv = currentValve.DirectKv;
    first.Options = record.Options;
    RecordLeaves second;
    std::vector<TZaznamData> samples;
    // Room for them at once: a Measure that starts a sample takes ten units at least, its tag
    // and the line end it stands alone before.
    samples.reserve(std::min<size_t>(kMaxRecordSamples, xml.UnitsLeft() / 10));
    std::vector<TZaznamData> samples2;
    ReadRecordElement(xml, kFirstRecord, first, samples, kMaxRecordSamples);
    ReadRecordElement(xml, kSecondRecord, second, samples2, kMaxRecordSamples2);
    RecordRead result{xml.Incomplete() ? DocumentRead::Incomplete : DocumentRead::Whole,
                      std::nullopt};
    xml.Close();
    if (result.read == DocumentRead::Incomplete && incomplete == IncompleteFile::Refuse)
        return result;

    TValve firstValve = LoadFirstValve(currentValve, first, result.valveFailure);
    TValve secondValve = LoadSecondValve(recordValve2, second, result.valveFailure);
    TZaznam texts{.Place = first.Place,
                  .Description = first.Description,
                  .ValveMaker = firstValve.Manufacturer,
                  .ValveName = DisplayName(firstValve),
                  .ValveMaker2 = secondValve.Manufacturer,
                  .ValveName2 = DisplayName(secondValve),
                  .PresettingText = PresettingTextOf(firstValve, firstValve.Presetting),
                  .PresettingText2 = second.Presetting
                                         ? PresettingTextOf(secondValve, *second.Presetting)
                                         : Text(),
                  .SensorSN = first.SensorSN};
    RecordValveValues valve = ValveValues(firstValve);
    RecordValveValues valve2{secondValve.Manufacturer, secondValve.Valve,
                             second.Presetting.value_or(0), second.IsDirectKv, second.DirectKv};

    // Nothing that can fail comes after the record gives up its tables.
    record =
        RecordModel{.RecordSet = Table(std::move(record.RecordSet), samples, kMaxRecordSamples + 1),
                    .RecordSet2 = Table(std::move(record.RecordSet2), samples2, kMaxRecordSamples2),
                    .RecordCount = static_cast<int32_t>(samples.size()),
                    .RecordCount2 = static_cast<int32_t>(samples2.size()),
                    .Options = first.Options,
                    .RecordTexts = std::move(texts),
                    .Valve = std::move(valve),
                    .Valve2 = std::move(valve2),
                    .HasPresetting2 = second.Presetting.has_value()};
    currentValve = std::move(firstValve);
    recordValve2 = std::move(secondValve);
    return result;
}

bool WriteRecordFile(CXmlSave& xml, const std::filesystem::path& path, const RecordModel& record) {
    if (!xml.Open(RecordFilePath(path)))
        return false;
    WriteRecordDocument(xml, record);
    return xml.Close();
}

bool WriteRecordFile(const std::filesystem::path& path, const RecordModel& record) {
    CXmlSave xml;
    return WriteRecordFile(xml, path, record);
}

} // namespace tarvio
