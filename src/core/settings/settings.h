#pragma once

#include "core/common/screen_rect.h"
#include "core/common/text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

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

// The windows that keep their place between runs, each its client area on the desktop when it
// was last hidden; nothing for one never shown yet.
struct WindowPlaces {
    std::optional<ScreenRect> main;
    std::optional<ScreenRect> records;
    std::optional<ScreenRect> quickRecords;
    std::optional<ScreenRect> newRecord;
    std::optional<ScreenRect> units;

    bool operator==(const WindowPlaces&) const = default;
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
    // File > Recent files, the latest first.
    std::vector<Text> recentFiles;
    WindowPlaces windowPlaces;
};

// The settings file in the user data folder; empty when the folder is unknown or cannot be made.
std::filesystem::path SettingsFilePath();
// The same path without making the folder (the command line only reads the settings).
std::filesystem::path SettingsFileToRead();

// Every key with its default, the unit codes limited to their tables. An empty path or a missing
// or unreadable file gives the defaults.
Settings LoadSettings(const std::filesystem::path& file);

// Hands the units to CurrentPressure and CurrentFlow and the language to the message catalogue.
void ApplySettings(const Settings& settings);

// Writes the fifteen keys in their order, then the recent files (while there are some, or the
// file had them: every key, so that none stays of a shorter list) and the places of the windows
// known, keeping keys of the file this program does not know, through a file beside it that then
// replaces it. The proposals are the new record dialog's
// fields; a count, period or presetting text that is not a number keeps the value loaded at
// start (settings.records), so a mistyped field never stops the save. False (file untouched) for
// an empty path or a failed write.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings,
                  const RecordProposals& fields);
// As above with the proposals as loaded.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings);

} // namespace tarvio
