/*
 * Moves the program's settings between an ini file and a Settings value, and puts the chosen units
 * and language into effect. Loading starts from the defaults of Settings and replaces them key by
 * key, so a missing file or key does no harm. Saving builds a new ini from the settings and the
 * record fields as typed, then completes it from the file already on disk. Reading and writing
 * name their sections and keys separately, so a key changed on one side must be changed on the
 * other.
 */
#include "core/settings/settings.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/documents/ini_file.h"
#include "core/documents/user_folder.h"
#include "core/lang/message_catalogue.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tarvio {

namespace {

constexpr char16_t kSettingsFileName[] = u"QorbelTarvio.ini";

constexpr char16_t kRecentSection[] = u"RecentFiles";
// File1 .. File8.
constexpr size_t kRecentKeys = 8;
constexpr char16_t kPlacesSection[] = u"WindowPlaces";
// Pairs each key with its member of WindowPlaces. Loading and saving both walk this table, so a
// further window needs an entry here and a larger array size.
constexpr std::array<std::pair<const char16_t*, std::optional<ScreenRect> WindowPlaces::*>, 5>
    kPlaceKeys = {{{u"Main", &WindowPlaces::main},
                   {u"Records", &WindowPlaces::records},
                   {u"QuickRecords", &WindowPlaces::quickRecords},
                   {u"NewRecord", &WindowPlaces::newRecord},
                   {u"Units", &WindowPlaces::units}}};

// Indexes count from 0 and keys from 1: index 0 is File1.
Text RecentKey(size_t index) {
    return u"File" + FormatInt(static_cast<int64_t>(index) + 1);
}

// "left,top,width,height"; nothing for any other text, or an empty area.
std::optional<ScreenRect> PlaceFromText(std::u16string_view text) {
    std::array<int32_t, 4> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The first three numbers must end at a comma; the last takes the rest of the text. From
        // "10,20,300,200" the first round takes 10 and leaves "20,300,200".
        const size_t comma = i + 1 < numbers.size() ? text.find(u',') : text.size();
        const std::optional<int32_t> number = ConvertInt(text.substr(0, comma));
        if (comma == std::u16string_view::npos || !number)
            return std::nullopt;
        numbers[i] = *number;
        // On the last round comma + 1 is one past the end, and remove_prefix must not be given
        // more than the text holds.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    // Left and top may be negative, but a width or height of 0 or less makes the whole place
    // unusable.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return ScreenRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The order of the numbers must match the one PlaceFromText reads.
Text PlaceText(const ScreenRect& place) {
    return FormatInt(place.left) + u"," + FormatInt(place.top) + u"," + FormatInt(place.width) +
           u"," + FormatInt(place.height);
}

Text RealText(double value) {
    return FormatGeneral(value, CurrentLocale().decimalSeparator);
}

// True when one of the steps of ParseNumber accepts the text.
bool IsNumberText(const Text& text) {
    // Tries the text as it stands, then with each point made a comma, then the reverse. A file
    // written under another decimal separator is therefore still read: "2.5" is also tried as
    // "2,5".
    const char16_t separator = CurrentLocale().decimalSeparator;
    Text commas = text;
    std::replace(commas.begin(), commas.end(), u'.', u',');
    Text points = commas;
    std::replace(points.begin(), points.end(), u',', u'.');
    return ConvertSingle(text, separator) || ConvertSingle(commas, separator) ||
           ConvertSingle(points, separator);
}

// A count or period field as saved: its integer, else the one loaded at start, else the key's
// default.
int32_t IntegerToSave(const Text& typed, const Text& loaded, int32_t fallback) {
    return ConvertInt(typed).value_or(ConvertInt(loaded).value_or(fallback));
}

// Same order of choice as IntegerToSave: typed, loaded, default. Both texts are read with the
// current locale's separator, the one RealText writes.
double RealToSave(const Text& typed, const Text& loaded, double fallback) {
    const char16_t separator = CurrentLocale().decimalSeparator;
    return ConvertFloat(typed, separator)
        .value_or(ConvertFloat(loaded, separator).value_or(fallback));
}

// Takes the record fields from the window and uses settings.records as the fallback for numbers
// that cannot be read. The place and description are written as typed, even when empty.
void WriteKeys(IniFile& ini, const Settings& settings, const RecordProposals& fields) {
    ini.WriteInteger(u"Units", u"Flow", settings.flowUnit);
    ini.WriteInteger(u"Units", u"Pressure", settings.pressureUnit);
    ini.WriteInteger(u"Options", u"Language", settings.language);
    ini.WriteInteger(u"Options", u"Port", settings.port);
    ini.WriteInteger(u"Print", u"Left", settings.printLeft);
    ini.WriteInteger(u"Print", u"Right", settings.printRight);
    ini.WriteInteger(u"Print", u"Top", settings.printTop);
    ini.WriteInteger(u"Print", u"Bottom", settings.printBottom);
    const RecordProposals& loaded = settings.records;
    // The defaults given here for count, period and presetting repeat those in ReadSettings; keep
    // the two in step.
    ini.WriteInteger(u"Records", u"Count", IntegerToSave(fields.count, loaded.count, 10));
    ini.WriteString(u"Records", u"Place", fields.place);
    ini.WriteString(u"Records", u"Description", fields.description);
    ini.WriteInteger(u"Records", u"PeriodH", IntegerToSave(fields.periodH, loaded.periodH, 0));
    ini.WriteInteger(u"Records", u"PeriodM", IntegerToSave(fields.periodM, loaded.periodM, 0));
    ini.WriteInteger(u"Records", u"PeriodS", IntegerToSave(fields.periodS, loaded.periodS, 1));
    ini.WriteString(u"Records", u"Presetting",
                    RealText(RealToSave(fields.presetting, loaded.presetting, 5.0)));
    ini.WriteString(u"Print", u"Paper", settings.printPaper);
    ini.WriteInteger(u"Print", u"Orientation", settings.printOrientation);
    const BalancingSettings& balancing = settings.balancing;
    // Checked again on the way out, because the value may have been changed since it was loaded.
    ini.WriteString(u"Balancing", u"Tolerance",
                    RealText(ValidTolerance(balancing.tolerance).value_or(kDefaultTolerance)));
    ini.WriteString(u"Balancing", u"Firm", balancing.firm);
    ini.WriteString(u"Balancing", u"Technician", balancing.technician);
    ini.WriteString(u"Balancing", u"Client", balancing.client);
    ini.WriteString(u"Balancing", u"Site", balancing.site);
    ini.WriteString(u"Balancing", u"Remark", balancing.remark);
}

BalancingSettings LoadBalancing(const IniFile& ini) {
    BalancingSettings balancing;
    const auto tolerance = ini.Value(u"Balancing", u"Tolerance");
    // A missing or unreadable tolerance leaves the member's own initial value; a number outside
    // the accepted range gives kDefaultTolerance.
    if (tolerance && IsNumberText(*tolerance))
        balancing.tolerance = ValidTolerance(ParseNumber(*tolerance)).value_or(kDefaultTolerance);
    balancing.firm = ini.ReadString(u"Balancing", u"Firm", {});
    balancing.technician = ini.ReadString(u"Balancing", u"Technician", {});
    balancing.client = ini.ReadString(u"Balancing", u"Client", {});
    balancing.site = ini.ReadString(u"Balancing", u"Site", {});
    balancing.remark = ini.ReadString(u"Balancing", u"Remark", {});
    return balancing;
}

// Portrait for any value but landscape's.
int32_t Orientation(int32_t value) {
    return value == kLandscape ? kLandscape : kPortrait;
}

void WriteRecentAndPlaces(IniFile& ini, const Settings& settings, const IniFile& before) {
    // All eight keys are written once the section is in use, with empty texts after the last file.
    // With three files, File4 to File8 are blanked, so older names are not carried over from the
    // previous ini. Entries past the eighth are not saved.
    if (!settings.recentFiles.empty() || before.HasSection(kRecentSection))
        for (size_t i = 0; i < kRecentKeys; ++i)
            ini.WriteString(kRecentSection, RecentKey(i),
                            i < settings.recentFiles.size() ? settings.recentFiles[i] : Text());
    // A window without a known place writes no key, which leaves room for its earlier place to
    // come over from the previous ini.
    for (const auto& [key, place] : kPlaceKeys)
        if (const std::optional<ScreenRect>& known = settings.windowPlaces.*place)
            ini.WriteString(kPlacesSection, key, PlaceText(*known));
}

} // namespace

std::optional<double> ValidTolerance(double percent) {
    // Rounds to tenths before the range is tested: 2.34 becomes 2.3, and 100.04 passes as 100,
    // while 100.06 becomes 100.1 and is refused.
    const double tenths = std::round(percent * 10) / 10;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(tenths >= 0 && tenths <= 100))
        return std::nullopt;
    return tenths;
}

std::filesystem::path SettingsFilePath() {
    return UserDataPath(kSettingsFileName);
}

std::filesystem::path SettingsFileToRead() {
    const std::filesystem::path folder = UserDataFolder();
    // An unknown folder stays an empty path instead of becoming a bare file name, which would be
    // looked up in the working directory. LoadSettings takes the empty path as no file.
    return folder.empty() ? folder : folder / ToPath(kSettingsFileName);
}

Settings LoadSettings(const std::filesystem::path& file) {
    return ReadSettings(file.empty() ? IniFile{} : IniFile::Load(file));
}

// Most reads pass the member's present value as the default, so a missing key leaves what Settings
// starts with. Units are clamped here, while the language and port are kept as read.
Settings ReadSettings(const IniFile& ini) {
    Settings settings;
    settings.flowUnit = ClampFlowUnit(ini.ReadInteger(u"Units", u"Flow", settings.flowUnit));
    settings.pressureUnit =
        ClampPressureUnit(ini.ReadInteger(u"Units", u"Pressure", settings.pressureUnit));
    settings.printLeft = ini.ReadInteger(u"Print", u"Left", settings.printLeft);
    settings.printRight = ini.ReadInteger(u"Print", u"Right", settings.printRight);
    settings.printTop = ini.ReadInteger(u"Print", u"Top", settings.printTop);
    settings.printBottom = ini.ReadInteger(u"Print", u"Bottom", settings.printBottom);
    settings.language = ini.ReadInteger(u"Options", u"Language", settings.language);
    RecordProposals& records = settings.records;
    // Numbers are turned back into text because the proposals fill edit fields; WriteKeys converts
    // them again on saving.
    records.count = FormatInt(ini.ReadInteger(u"Records", u"Count", 10));
    records.periodH = FormatInt(ini.ReadInteger(u"Records", u"PeriodH", 0));
    records.periodM = FormatInt(ini.ReadInteger(u"Records", u"PeriodM", 0));
    records.periodS = FormatInt(ini.ReadInteger(u"Records", u"PeriodS", 1));
    records.place = ini.ReadString(u"Records", u"Place", records.place);
    records.description = ini.ReadString(u"Records", u"Description", records.description);
    const auto presetting = ini.Value(u"Records", u"Presetting");
    // Formatting the parsed number anew gives the field the current decimal separator, whichever
    // one the file used.
    records.presetting =
        RealText(presetting && IsNumberText(*presetting) ? ParseNumber(*presetting) : 5.0);
    settings.port = ini.ReadInteger(u"Options", u"Port", settings.port);
    const Text paper = ini.ReadString(u"Print", u"Paper", settings.printPaper);
    // A blank paper name keeps the default; any other is stored without its outer spaces.
    if (!Trimmed(paper).empty())
        settings.printPaper = Text(Trimmed(paper));
    settings.printOrientation =
        Orientation(ini.ReadInteger(u"Print", u"Orientation", settings.printOrientation));
    settings.balancing = LoadBalancing(ini);
    for (size_t i = 0; i < kRecentKeys; ++i) {
        const Text recent = ini.ReadString(kRecentSection, RecentKey(i), u"");
        // Empty entries are skipped, so a gap in the keys closes up: File1 and File3 alone load as
        // the first two files.
        if (!recent.empty())
            settings.recentFiles.push_back(recent);
    }
    // A missing key reads as empty text, which PlaceFromText turns into no place.
    for (const auto& [key, place] : kPlaceKeys)
        settings.windowPlaces.*place = PlaceFromText(ini.ReadString(kPlacesSection, key, u""));
    return settings;
}

// Copies the page settings alone, leaving the rest of the target as it was. A new print setting
// must be added here as well.
void TakePageSetup(Settings& to, const Settings& from) {
    to.printLeft = from.printLeft;
    to.printRight = from.printRight;
    to.printTop = from.printTop;
    to.printBottom = from.printBottom;
    to.printPaper = from.printPaper;
    to.printOrientation = from.printOrientation;
}

// Changes program-wide state: views and texts built afterwards use these units and this language.
// The units are clamped again, as the settings need not come from ReadSettings.
void ApplySettings(const Settings& settings) {
    CurrentPressure.unit = ClampPressureUnit(settings.pressureUnit);
    CurrentFlow.unit = ClampFlowUnit(settings.flowUnit);
    SetCurrentLanguage(settings.language);
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings,
                  const RecordProposals& fields) {
    if (file.empty())
        return false;
    // The file is read again just before it is written, so the keys completed from it are those on
    // disk now, not those seen at start.
    return SettingsIni(settings, fields, IniFile::Load(file)).Save(file);
}

IniFile SettingsIni(const Settings& settings, const RecordProposals& fields,
                    const IniFile& previous) {
    IniFile ini;
    WriteKeys(ini, settings, fields);
    WriteRecentAndPlaces(ini, settings, previous);
    // Comes last, once the current values are in place, so that the previous ini supplies just the
    // keys they lack.
    ini.AddMissing(previous);
    return ini;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings) {
    // Without typed fields, the loaded proposals serve as both the values and their fallback.
    return SaveSettings(file, settings, settings.records);
}

} // namespace tarvio
