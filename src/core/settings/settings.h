#pragma once

#include "core/common/text.h"
#include "core/documents/ini_file.h"

#include <cstdint>
#include <filesystem>

namespace tarvio {

// The proposals for a new recording as the new record dialog's fields hold them.
struct RecordProposals {
    Text count = u"10";
    Text periodH = u"0";
    Text periodM = u"0";
    Text periodS = u"1";
    Text place = u"-";
    Text description = u"-";
    Text presetting = u"5";
};

// The user's settings, kept in "QorbelTarvio.ini" between runs.
struct Settings {
    int32_t flowUnit = 1;
    int32_t pressureUnit = 2;
    int32_t printLeft = 25;
    int32_t printRight = 25;
    int32_t printTop = 25;
    int32_t printBottom = 25;
    int32_t language = 0;
    int32_t port = 2;
    RecordProposals records;
};

// The settings file in the user data folder; empty when the folder is unknown or cannot be made.
std::filesystem::path SettingsFilePath();
// The same path without making the folder (the command line only reads the settings).
std::filesystem::path SettingsFileToRead();

// Every key with its default, the unit codes limited to their tables. An empty path or a missing
// or unreadable file gives the defaults.
Settings LoadSettings(const std::filesystem::path& file);
// As LoadSettings, from the INI file read.
Settings ReadSettings(const IniFile& ini);

// Hands the units to CurrentPressure and CurrentFlow and the language to the message catalogue.
void ApplySettings(const Settings& settings);

// Writes the fifteen keys in their order, keeping keys of the file this program does not know,
// through a file beside it that then replaces it. The proposals are the new record dialog's
// fields; a count, period or presetting text that is not a number keeps the value loaded at
// start (settings.records), so a mistyped field never stops the save. False (file untouched) for
// an empty path or a failed write.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings,
                  const RecordProposals& fields);
// As above with the proposals as loaded.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings);
// What SaveSettings writes over the file that held `previous`.
IniFile SettingsIni(const Settings& settings, const RecordProposals& fields,
                    const IniFile& previous);

} // namespace tarvio
