#include "core/settings/settings.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/documents/ini_file.h"
#include "core/documents/user_folder.h"
#include "core/lang/message_catalogue.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"

#include <algorithm>

namespace tarvio {

namespace {

constexpr char16_t kSettingsFileName[] = u"QorbelTarvio.ini";

Text RealText(double value) {
    return FormatGeneral(value, CurrentLocale().decimalSeparator);
}

// True when one of the steps of ParseNumber accepts the text.
bool IsNumberText(const Text& text) {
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

double RealToSave(const Text& typed, const Text& loaded, double fallback) {
    const char16_t separator = CurrentLocale().decimalSeparator;
    return ConvertFloat(typed, separator)
        .value_or(ConvertFloat(loaded, separator).value_or(fallback));
}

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
    ini.WriteInteger(u"Records", u"Count", IntegerToSave(fields.count, loaded.count, 10));
    ini.WriteString(u"Records", u"Place", fields.place);
    ini.WriteString(u"Records", u"Description", fields.description);
    ini.WriteInteger(u"Records", u"PeriodH", IntegerToSave(fields.periodH, loaded.periodH, 0));
    ini.WriteInteger(u"Records", u"PeriodM", IntegerToSave(fields.periodM, loaded.periodM, 0));
    ini.WriteInteger(u"Records", u"PeriodS", IntegerToSave(fields.periodS, loaded.periodS, 1));
    ini.WriteString(u"Records", u"Presetting",
                    RealText(RealToSave(fields.presetting, loaded.presetting, 5.0)));
}

} // namespace

std::filesystem::path SettingsFilePath() {
    return UserDataPath(kSettingsFileName);
}

std::filesystem::path SettingsFileToRead() {
    const std::filesystem::path folder = UserDataFolder();
    return folder.empty() ? folder : folder / ToPath(kSettingsFileName);
}

Settings LoadSettings(const std::filesystem::path& file) {
    return ReadSettings(file.empty() ? IniFile{} : IniFile::Load(file));
}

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
    records.count = FormatInt(ini.ReadInteger(u"Records", u"Count", 10));
    records.periodH = FormatInt(ini.ReadInteger(u"Records", u"PeriodH", 0));
    records.periodM = FormatInt(ini.ReadInteger(u"Records", u"PeriodM", 0));
    records.periodS = FormatInt(ini.ReadInteger(u"Records", u"PeriodS", 1));
    records.place = ini.ReadString(u"Records", u"Place", records.place);
    records.description = ini.ReadString(u"Records", u"Description", records.description);
    const auto presetting = ini.Value(u"Records", u"Presetting");
    records.presetting =
        RealText(presetting && IsNumberText(*presetting) ? ParseNumber(*presetting) : 5.0);
    settings.port = ini.ReadInteger(u"Options", u"Port", settings.port);
    return settings;
}

void ApplySettings(const Settings& settings) {
    CurrentPressure.unit = ClampPressureUnit(settings.pressureUnit);
    CurrentFlow.unit = ClampFlowUnit(settings.flowUnit);
    SetCurrentLanguage(settings.language);
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings,
                  const RecordProposals& fields) {
    if (file.empty())
        return false;
    return SettingsIni(settings, fields, IniFile::Load(file)).Save(file);
}

IniFile SettingsIni(const Settings& settings, const RecordProposals& fields,
                    const IniFile& previous) {
    IniFile ini;
    WriteKeys(ini, settings, fields);
    ini.AddMissing(previous);
    return ini;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings) {
    return SaveSettings(file, settings, settings.records);
}

} // namespace tarvio
