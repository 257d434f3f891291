#pragma once

#include "core/common/screen_rect.h"
#include "core/common/text.h"
#include "core/documents/ini_file.h"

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

inline constexpr int32_t kPortrait = 0;
inline constexpr int32_t kLandscape = 1;

// The tolerance of the balancing comparison, ± percent.
inline constexpr double kDefaultTolerance = 10;

// A tolerance as the comparison takes it: 0 to 100 percent, in tenths; none for any other value.
std::optional<double> ValidTolerance(double percent);

// The balancing view's tolerance, the firm and technician of its report, and the last answers
// of the report dialog, proposed the next time.
struct BalancingSettings {
    double tolerance = kDefaultTolerance;
    Text firm;
    Text technician;
    Text client;
    Text site;
    Text remark;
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
    // The paper of printed pages as its key names it ("A4", "Letter", "Custom.100x150mm") and
    // their orientation.
    Text printPaper = u"A4";
    int32_t printOrientation = kPortrait;
    int32_t language = 0;
    int32_t port = 2;
    RecordProposals records;
    BalancingSettings balancing;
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
// As LoadSettings, from the INI file read.
Settings ReadSettings(const IniFile& ini);

// What the page set-up chooses, the paper, its orientation and the margins, taken from one
// settings into another.
void TakePageSetup(Settings& to, const Settings& from);

// Hands the units to CurrentPressure and CurrentFlow and the language to the message catalogue.
void ApplySettings(const Settings& settings);

// Writes the fifteen keys in their order, then the paper and the orientation of the page set-up
// (Print: Paper, Orientation), the six keys of the balancing view (Balancing), the recent files
// (while there are some, or the file had them: every key, so that none stays of a shorter list)
// and the places of the windows known, keeping keys of the file this program does not know,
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
