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
constexpr auto kSecondRecordFields = std::span(kFirstRecordFields).subspan<5, 6>();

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
constexpr auto kUndatedSampleFields = std::span(kSampleFields).subspan<1>();

constexpr FieldIndex kFirstRecordIndex(kFirstRecordFields);
constexpr FieldIndex kSecondRecordIndex(kSecondRecordFields);
constexpr FieldIndex kSampleIndex(kSampleFields);
constexpr FieldIndex kUndatedSampleIndex(kUndatedSampleFields);
// Where the dates stand among the given values.
constexpr size_t kRecordDatePlace = *kFirstRecordIndex.Find(u"Date");
constexpr size_t kSampleDatePlace = *kSampleIndex.Find(u"Date");

// The form of one Record element: its leaves, its samples' leaves, and whether a sample without
// a date of its own takes the element's.
template <size_t Leaves, size_t SampleLeaves> struct RecordForm {
    const FieldIndex<RecordLeaves, Leaves>& fields;
    const FieldIndex<TZaznamData, SampleLeaves>& sampleFields;
    bool dated;
};

template <size_t Leaves, size_t SampleLeaves>
RecordForm(const FieldIndex<RecordLeaves, Leaves>&, const FieldIndex<TZaznamData, SampleLeaves>&,
           bool) -> RecordForm<Leaves, SampleLeaves>;

constexpr RecordForm kFirstRecord{kFirstRecordIndex, kSampleIndex, true};
constexpr RecordForm kSecondRecord{kSecondRecordIndex, kUndatedSampleIndex, false};

// What a Record element gives, as views into the file.
template <size_t Leaves, size_t SampleLeaves> struct GivenRecord {
    GivenValues<RecordLeaves, Leaves> leaves;
    std::vector<GivenValues<TZaznamData, SampleLeaves>> samples;
};

// From a Record element's opening tag up to its closing tag, or the end of the file: its
// leaves, and its samples, at most the capacity given. The Measures beyond it are skipped with
// their leaves, so that reading goes on. A file without a second Record element ends at once.
template <size_t Leaves, size_t SampleLeaves>
void ReadRecordElement(CXmlLoad& xml, const RecordForm<Leaves, SampleLeaves>& form,
                       GivenRecord<Leaves, SampleLeaves>& given, size_t capacity) {
    // Whether the leaves of the current Measure are kept: none before the first.
    bool keeping = false;
    // The fields expected next: the element's, and those of the current sample.
    size_t nextField = 0;
    size_t nextSampleField = 0;
    while (xml.ReadNextTagged() != 0) {
        if (xml.Level == 1) {
            GiveLeaf(xml, form.fields, given.leaves, &nextField);
        } else if (xml.Level == 3) {
            if (xml.Tag == u"Measure"sv) {
                keeping = given.samples.size() < capacity;
                if (keeping)
                    given.samples.emplace_back();
                nextSampleField = 0;
            } else if (keeping) {
                auto& sample = given.samples.back();
                // A sample without a date of its own takes at its Time the element's date read
                // so far.
                if (GiveLeaf(xml, form.sampleFields, sample, &nextSampleField) && form.dated &&
                    xml.Tag == u"Time"sv &&
                    (!sample[kSampleDatePlace] || (*sample[kSampleDatePlace]).empty()))
                    sample[kSampleDatePlace] = given.leaves[kRecordDatePlace];
            }
        }
    }
}

// The leaves with what a Record element gave.
template <size_t Leaves>
RecordLeaves Taken(RecordLeaves leaves, const GivenValues<RecordLeaves, Leaves>& given,
                   const FieldIndex<RecordLeaves, Leaves>& fields) {
    TakeGiven(given, fields, leaves);
    return leaves;
}

// The samples a Record element gave, taken into a series' table of the record once nothing can
// fail any more: the room they need is made first, the table unchanged otherwise.
template <size_t N> class SamplesTaken {
public:
    SamplesTaken(const std::vector<GivenValues<TZaznamData, N>>& samples,
                 const FieldIndex<TZaznamData, N>& fields, std::vector<TZaznamData>& table,
                 size_t size)
        : samples_(samples), fields_(fields), table_(table) {
        // A table of another size is made anew.
        if (table.size() != size)
            fresh_.emplace(size);
        std::vector<TZaznamData>& target = fresh_ ? *fresh_ : table;
        for (size_t i = 0; i < samples.size(); ++i)
            MakeRoom(samples[i], fields, target[i]);
    }

    // The samples at the start of the table and every entry after them empty, as in a fresh
    // record; the texts keep their room for the next file. Most of a table is empty already, and
    // is only looked at.
    void Take() {
        if (fresh_)
            table_.swap(*fresh_);
        for (size_t i = 0; i < samples_.size(); ++i) {
            TZaznamData& entry = table_[i];
            for (Text* text :
                 {&entry.Date, &entry.Time, &entry.Pressure, &entry.Flow, &entry.Temperature})
                text->clear();
            TakeGiven(samples_[i], fields_, entry);
        }
        for (size_t i = samples_.size(); i < table_.size(); ++i) {
            if (!IsEmpty(table_[i]))
                table_[i] = TZaznamData{};
        }
    }

private:
    const std::vector<GivenValues<TZaznamData, N>>& samples_;
    const FieldIndex<TZaznamData, N>& fields_;
    std::vector<TZaznamData>& table_;
    std::optional<std::vector<TZaznamData>> fresh_;
};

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

template <size_t Leaves, size_t SampleLeaves>
void WriteRecordElement(CXmlSave& xml, const RecordForm<Leaves, SampleLeaves>& form,
                        const RecordLeaves& leaves, std::span<const TZaznamData> samples) {
    xml.BeginElement(u"Record");
    WriteLeaves<RecordLeaves>(xml, form.fields.Fields(), leaves);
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
    // Open until the record took what it gives.
    CXmlLoad xml;
    if (!xml.Open(document) || !xml.CheckHeader() || xml.ReadNext() != 1 || xml.Tag != u"Record"sv)
        return {};
    // Everything is read aside first, so a read that fails half-way leaves no mix.
    GivenRecord<kFirstRecordIndex.size(), kSampleIndex.size()> givenFirst;
    // Room for them at once: a Measure that starts a sample takes ten units at least, its tag
    // and the line end it stands alone before.
    givenFirst.samples.reserve(std::min<size_t>(kMaxRecordSamples, xml.UnitsLeft() / 10));
    GivenRecord<kSecondRecordIndex.size(), kUndatedSampleIndex.size()> givenSecond;
    ReadRecordElement(xml, kFirstRecord, givenFirst, kMaxRecordSamples);
    ReadRecordElement(xml, kSecondRecord, givenSecond, kMaxRecordSamples2);
    RecordRead result{xml.Incomplete() ? DocumentRead::Incomplete : DocumentRead::Whole,
                      std::nullopt};
    if (result.read == DocumentRead::Incomplete && incomplete == IncompleteFile::Refuse)
        return result;

    // The valve fields and Options that the file does not give stay as they were.
    RecordLeaves firstDefaults;
    firstDefaults.Manufacturer = currentValve.Manufacturer;
    firstDefaults.Valve = currentValve.Valve;
    firstDefaults.IsDirectKv = currentValve.IsDirectKv;
    firstDefaults.DirectKv = currentValve.DirectKv;
    firstDefaults.Options = record.Options;
    const RecordLeaves first =
        Taken(std::move(firstDefaults), givenFirst.leaves, kFirstRecordIndex);
    const RecordLeaves second = Taken(RecordLeaves{}, givenSecond.leaves, kSecondRecordIndex);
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
    SamplesTaken samples(givenFirst.samples, kSampleIndex, record.RecordSet, kMaxRecordSamples + 1);
    SamplesTaken samples2(givenSecond.samples, kUndatedSampleIndex, record.RecordSet2,
                          kMaxRecordSamples2);

    // Nothing that can fail comes after the record starts to change.
    samples.Take();
    samples2.Take();
    record.RecordCount = static_cast<int32_t>(givenFirst.samples.size());
    record.RecordCount2 = static_cast<int32_t>(givenSecond.samples.size());
    record.Options = first.Options;
    record.RecordTexts = std::move(texts);
    record.Valve = std::move(valve);
    record.Valve2 = std::move(valve2);
    record.HasPresetting2 = second.Presetting.has_value();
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
