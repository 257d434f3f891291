/*
 * Checks how settings travel between an ini file, a Settings value and the program's current units
 * and language, and where that file is looked for. Many tests put raw bytes into a scratch file,
 * load it and compare fields; those that save then read the bytes or load again, so reading and
 * writing are held to the same rules. The last tests steer the user folder through environment
 * variables. The applied units, the language and the environment belong to the whole process, so
 * tests that change them do so under scoped objects.
 */
#include "core/common/user_locale.h"
#include "core/documents/user_folder.h"
#include "core/lang/message_catalogue.h"
#include "core/settings/settings.h"
#include "core/units/flow.h"
#include "core/units/pressure.h"
#include "support/platform.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace tarvio {
namespace {

namespace fs = std::filesystem;

// The values are spelled out instead of being compared with Settings{}, so a changed default fails
// here. Recent files and window places are left to the test that saves them.
void ExpectDefaults(const Settings& s) {
    EXPECT_EQ(s.flowUnit, 1);
    EXPECT_EQ(s.pressureUnit, 2);
    EXPECT_EQ(s.printLeft, 25);
    EXPECT_EQ(s.printRight, 25);
    EXPECT_EQ(s.printTop, 25);
    EXPECT_EQ(s.printBottom, 25);
    EXPECT_EQ(s.printPaper, u"A4");
    EXPECT_EQ(s.printOrientation, kPortrait);
    EXPECT_EQ(s.language, 0);
    EXPECT_EQ(s.port, 2);
    // The record proposals are texts, not numbers, which is why a word such as "ten" can get as
    // far as a save.
    EXPECT_EQ(s.records.count, u"10");
    EXPECT_EQ(s.records.periodH, u"0");
    EXPECT_EQ(s.records.periodM, u"0");
    EXPECT_EQ(s.records.periodS, u"1");
    EXPECT_EQ(s.records.place, u"-");
    EXPECT_EQ(s.records.description, u"-");
    EXPECT_EQ(s.records.presetting, u"5");
    EXPECT_EQ(s.balancing.tolerance, 10);
    EXPECT_EQ(s.balancing.firm, u"");
    EXPECT_EQ(s.balancing.technician, u"");
    EXPECT_EQ(s.balancing.client, u"");
    EXPECT_EQ(s.balancing.site, u"");
    EXPECT_EQ(s.balancing.remark, u"");
}

// The test framework builds a new fixture for each test, so no test sees the settings file of
// another.
class SettingsTest : public testing::Test {
protected:
    fs::path File() const { return scratch_ / "QorbelTarvio.ini"; }
    test::ScratchFolder scratch_;
};

// Three ways of having nothing to read: no file, an empty path, and a folder standing under the
// file's name. Loading answers each with defaults, while saving to an empty path reports failure.
TEST_F(SettingsTest, MissingFileOrPathGivesTheDefaults) {
    ExpectDefaults(LoadSettings(File()));
    ExpectDefaults(LoadSettings({}));
    fs::create_directory(File());
    ExpectDefaults(LoadSettings(File()));
    EXPECT_FALSE(SaveSettings({}, Settings{}));
}

TEST_F(SettingsTest, GarbledFileGivesTheDefaults) {
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps its length; as a plain C string the text would
    // end at the leading zero byte and nothing after it would be tested. Left has a trailing
    // letter, Right exceeds 32 bits and Presetting has two separators, and each falls back to its
    // default.
    test::WriteBytes(File(), "\x00\xFF[Units\nPressure==\x80\x81\n[Print]\nLeft=12a\n"
                             "Right=99999999999\n[Records]\nPresetting=1,2.3\n"s);
    ExpectDefaults(LoadSettings(File()));
}

TEST_F(SettingsTest, UnitCodesAreLimitedToTheirTables) {
    // Expected pairs are pressure, then flow. Codes out of range go to the nearest end instead of
    // the default: 42 becomes 10 and -3 becomes 0. The last case shows that section and key names
    // match in any letter case.
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"[Units]\nPressure=42\nFlow=9\n", {10, 8}},
        {"[Units]\nPressure=-3\nFlow=-1\n", {0, 0}},
        {"[units]\npressure=5\nflow=7\n", {5, 7}},
    };
    for (const auto& [file, units] : cases) {
        test::WriteBytes(File(), file);
        const Settings settings = LoadSettings(File());
        EXPECT_EQ(settings.pressureUnit, units.first) << file;
        EXPECT_EQ(settings.flowUnit, units.second) << file;
    }
}

TEST_F(SettingsTest, RoundTripWritesEveryKeyInOrderAndKeepsUnknownOnes) {
    // With a decimal comma in force, the tolerance 7.5 must be written as 7,5 and still be read
    // back as 7.5.
    UserLocale locale;
    locale.decimalSeparator = u',';
    const test::ScopedLocale comma(locale);
    const std::string previous = "[Window]\nWidth=900\n[Options]\nLanguage=1\nTheme=dark\n";
    test::WriteBytes(File(), previous);
    Settings settings = LoadSettings(File());
    EXPECT_EQ(settings.language, 1);
    settings.pressureUnit = 5;
    settings.printTop = 10;
    settings.records.place = u"Kotelna 2";
    settings.records.presetting = u"3,25";
    // Filled by position, so the order must be that of the members: tolerance, firm, technician,
    // client, site, remark. The texts all differ, so a swapped pair shows in the saved bytes.
    settings.balancing = {7.5,
                          u"Teplo Servis s.r.o.",
                          u"Jana Nováková",
                          u"Město Kolín",
                          u"ZŠ Kmochova",
                          u"Stoupačky C a D"};
    ASSERT_TRUE(SaveSettings(File(), settings));
    // Known sections and keys come first in a fixed order, defaults included. The unknown Theme
    // follows the known keys of its section and the unknown Window section goes last, although it
    // stood first in the old file. With no recent files or window places set, their sections are
    // absent.
    const std::string saved =
        "[Units]\nFlow=1\nPressure=5\n\n[Options]\nLanguage=1\nPort=2\nTheme=dark\n\n"
        "[Print]\nLeft=25\nRight=25\nTop=10\nBottom=25\nPaper=A4\nOrientation=0\n\n"
        "[Records]\nCount=10\nPlace=Kotelna 2\nDescription=-\nPeriodH=0\nPeriodM=0\nPeriodS=1\n"
        "Presetting=3,25\n\n[Balancing]\nTolerance=7,5\nFirm=Teplo Servis s.r.o.\n"
        "Technician=Jana Nováková\nClient=Město Kolín\nSite=ZŠ Kmochova\n"
        "Remark=Stoupačky C a D\n\n[Window]\nWidth=900\n\n";
    EXPECT_EQ(test::ReadBytes(File()), saved);
    // The same in memory, without the file.
    EXPECT_EQ(SettingsIni(settings, settings.records, IniFile::FromBytes(previous)).ToBytes(),
              saved);
    for (const Settings& again : {LoadSettings(File()), ReadSettings(IniFile::FromBytes(saved))}) {
        EXPECT_EQ(again.pressureUnit, 5);
        EXPECT_EQ(again.printTop, 10);
        EXPECT_EQ(again.language, 1);
        EXPECT_EQ(again.records.place, u"Kotelna 2");
        EXPECT_EQ(again.records.presetting, u"3,25");
        EXPECT_EQ(again.balancing.tolerance, 7.5);
        EXPECT_EQ(again.balancing.technician, u"Jana Nováková");
        EXPECT_EQ(again.balancing.remark, u"Stoupačky C a D");
    }
}

TEST_F(SettingsTest, ToleranceIsHeldInTenthsFromZeroToAHundred) {
    // Both separators are read. 4.96 rounds to 50 tenths, hence 5. Unlike the unit codes, a value
    // out of range is not moved to the nearest end: 100.5 and -1 give the default 10.
    const std::pair<const char*, double> cases[] = {
        {"Tolerance=12.5", 12.5}, {"Tolerance=7,3", 7.3}, {"Tolerance=0", 0},
        {"Tolerance=100", 100},   {"Tolerance=4.96", 5},  {"Tolerance=100.5", 10},
        {"Tolerance=-1", 10},     {"Tolerance=ten", 10},  {"Tolerance=", 10},
    };
    for (const auto& [line, tolerance] : cases) {
        test::WriteBytes(File(), std::string("[Balancing]\n") + line + "\n");
        EXPECT_EQ(LoadSettings(File()).balancing.tolerance, tolerance) << line;
    }
    Settings settings;
    // The range holds on saving too: 250 set in memory reaches the file as 10.
    settings.balancing.tolerance = 250;
    ASSERT_TRUE(SaveSettings(File(), settings));
    EXPECT_NE(test::ReadBytes(File()).find("[Balancing]\nTolerance=10\n"), std::string::npos);
}

TEST_F(SettingsTest, PresettingReadsAsTheTolerantConversionDoes) {
    test::WriteBytes(File(), "[Records]\nPresetting=0.1\n");
    // The value passes through single precision: the float nearest to 0.1, printed with 15
    // significant digits, is 0.100000001490116. A value such as 3,25, exact in binary, comes back
    // unchanged.
    EXPECT_EQ(LoadSettings(File()).records.presetting, u"0.100000001490116");
    test::WriteBytes(File(), "[Records]\nPresetting=abc\n");
    EXPECT_EQ(LoadSettings(File()).records.presetting, u"5");
}

TEST_F(SettingsTest, ABadRecordFieldKeepsItsValueAndTheSaveGoesOn) {
    test::WriteBytes(File(), "[Records]\nPeriodM=7\nPeriodS=9\n");
    Settings settings = LoadSettings(File());
    settings.printLeft = 11;
    // The edited fields go to the save beside the settings, whose own records still hold the
    // loaded values. So a field that is no number has something to fall back on: "ten" leaves the
    // minutes at 7, while the valid "12" replaces 9.
    RecordProposals fields = settings.records;
    fields.periodM = u"ten";
    fields.periodS = u"12";
    fields.presetting = u"";
    ASSERT_TRUE(SaveSettings(File(), settings, fields));
    const Settings saved = LoadSettings(File());
    EXPECT_EQ(saved.printLeft, 11);
    EXPECT_EQ(saved.records.periodH, u"0");
    EXPECT_EQ(saved.records.periodM, u"7");
    EXPECT_EQ(saved.records.periodS, u"12");
    EXPECT_EQ(saved.records.presetting, u"5");
}

TEST_F(SettingsTest, ThePageSetUpIsKeptWithTheMarginsAndReadBackAsWritten) {
    struct Case {
        const char* keys;
        const char16_t* paper;
        int32_t orientation;
    };
    // Each case is loaded, saved and loaded again, so a fallback must also survive its own save.
    // Blanks around a paper name are dropped, as " A5 " shows.
    const Case cases[] = {
        {"Paper=Letter\nOrientation=1\n", u"Letter", kLandscape},
        {"Paper=Custom.100x150mm\nOrientation=0\n", u"Custom.100x150mm", kPortrait},
        {"Paper= A5 \n", u"A5", kPortrait},
        // Any orientation but landscape's is portrait; an empty paper is A4.
        {"Paper=\nOrientation=2\n", u"A4", kPortrait},
        {"Orientation=-1\n", u"A4", kPortrait},
        {"Orientation=landscape\n", u"A4", kPortrait},
    };
    for (const Case& c : cases) {
        test::WriteBytes(File(), std::string("[Print]\nLeft=12\n") + c.keys);
        const Settings loaded = LoadSettings(File());
        EXPECT_EQ(loaded.printPaper, c.paper) << c.keys;
        EXPECT_EQ(loaded.printOrientation, c.orientation) << c.keys;
        EXPECT_EQ(loaded.printLeft, 12) << c.keys;
        ASSERT_TRUE(SaveSettings(File(), loaded));
        const Settings again = LoadSettings(File());
        EXPECT_EQ(again.printPaper, c.paper) << c.keys;
        EXPECT_EQ(again.printOrientation, c.orientation) << c.keys;
    }
}

// The language, pressure unit and place in chosen differ from the defaults on purpose: if one were
// copied along with the margins, paper and orientation, kept would no longer show its default.
TEST(PageSetUp, IsTakenWholeAndNothingElse) {
    Settings chosen;
    chosen.printLeft = 10;
    chosen.printRight = 11;
    chosen.printTop = 12;
    chosen.printBottom = 13;
    chosen.printPaper = u"Letter";
    chosen.printOrientation = kLandscape;
    chosen.language = 3;
    chosen.pressureUnit = 7;
    chosen.records.place = u"Elsewhere";
    Settings kept;
    TakePageSetup(kept, chosen);
    EXPECT_EQ(kept.printLeft, 10);
    EXPECT_EQ(kept.printRight, 11);
    EXPECT_EQ(kept.printTop, 12);
    EXPECT_EQ(kept.printBottom, 13);
    EXPECT_EQ(kept.printPaper, u"Letter");
    EXPECT_EQ(kept.printOrientation, kLandscape);
    EXPECT_EQ(kept.language, 0);
    EXPECT_EQ(kept.pressureUnit, 2);
    EXPECT_EQ(kept.records.place, u"-");
}

TEST_F(SettingsTest, RecentFilesAndWindowPlacesFollowTheFifteenKeysAndComeBack) {
    test::WriteBytes(File(), "[Options]\nLanguage=1\n[Window]\nWidth=900\n");
    Settings settings = LoadSettings(File());
    EXPECT_TRUE(settings.recentFiles.empty());
    EXPECT_EQ(settings.windowPlaces, WindowPlaces{});
    // Two files still give eight File keys, the rest empty, whereas only the windows that have a
    // place get a key. The negative second number shows that a place may lie partly off the
    // screen's origin.
    settings.recentFiles = {u"/jobs/škola.proj", u"/jobs/day.reco"};
    settings.windowPlaces.main = ScreenRect{10, -20, 898, 701};
    settings.windowPlaces.records = ScreenRect{0, 30, 1000, 540};
    ASSERT_TRUE(SaveSettings(File(), settings));
    EXPECT_EQ(test::ReadBytes(File()),
              "[Units]\nFlow=1\nPressure=2\n\n[Options]\nLanguage=1\nPort=2\n\n"
              "[Print]\nLeft=25\nRight=25\nTop=25\nBottom=25\nPaper=A4\nOrientation=0\n\n"
              "[Records]\nCount=10\nPlace=-\nDescription=-\nPeriodH=0\nPeriodM=0\nPeriodS=1\n"
              "Presetting=5\n\n[Balancing]\nTolerance=10\nFirm=\nTechnician=\nClient=\n"
              "Site=\nRemark=\n\n"
              "[RecentFiles]\nFile1=/jobs/škola.proj\nFile2=/jobs/day.reco\nFile3=\nFile4=\n"
              "File5=\nFile6=\nFile7=\nFile8=\n\n"
              "[WindowPlaces]\nMain=10,-20,898,701\nRecords=0,30,1000,540\n\n"
              "[Window]\nWidth=900\n\n");
    const Settings again = LoadSettings(File());
    EXPECT_EQ(again.recentFiles, settings.recentFiles);
    EXPECT_EQ(again.windowPlaces, settings.windowPlaces);

    // A shorter list leaves no file of the longer one behind.
    settings.recentFiles = {u"/jobs/day.reco"};
    // A save keeps keys it does not know, so the old File2 would come back unless the save itself
    // cleared it. The empty list below needs the same.
    ASSERT_TRUE(SaveSettings(File(), settings));
    EXPECT_EQ(LoadSettings(File()).recentFiles, settings.recentFiles);
    settings.recentFiles.clear();
    ASSERT_TRUE(SaveSettings(File(), settings));
    EXPECT_TRUE(LoadSettings(File()).recentFiles.empty());
}

TEST_F(SettingsTest, APlaceThatIsNotFourNumbersOfAnAreaIsNone) {
    // In turn: too few numbers, too many, a letter, and a zero that leaves no area. Only the last
    // is valid, since negative positions are allowed. One bad place does not spoil the others.
    test::WriteBytes(File(), "[WindowPlaces]\nMain=1,2,3\nRecords=1,2,3,4,5\n"
                             "QuickRecords=a,2,3,4\nNewRecord=5,6,0,10\nUnits=-5,-6,375,240\n");
    const WindowPlaces places = LoadSettings(File()).windowPlaces;
    EXPECT_FALSE(places.main);
    EXPECT_FALSE(places.records);
    EXPECT_FALSE(places.quickRecords);
    EXPECT_FALSE(places.newRecord);
    EXPECT_EQ(places.units, (ScreenRect{-5, -6, 375, 240}));
}

TEST_F(SettingsTest, AppliedSettingsSetTheUnitsAndTheLanguage) {
    // These stand before ApplySettings because it changes the program-wide units and language that
    // other tests also read.
    const test::ScopedPressureUnit pressure;
    const test::ScopedFlowUnit flow;
    const test::ScopedMessageCatalogue catalogue;
    Settings settings;
    settings.pressureUnit = 6;
    settings.flowUnit = 3;
    settings.language = 2;
    ApplySettings(settings);
    EXPECT_EQ(CurrentPressure.unit, 6);
    EXPECT_EQ(CurrentFlow.unit, 3);
    EXPECT_EQ(CurrentLanguage(), 2);
    // Language 0 has to be applied like any other; if it were skipped as the default, language 2
    // would stay in force.
    ApplySettings(Settings{});
    EXPECT_EQ(CurrentLanguage(), 0);
}

// The user data folder comes from the XDG variables on POSIX systems and from the shell on
// Windows, where it cannot be moved to a scratch folder.
class UserFolderTest : public testing::Test {
protected:
    // Declared first and so destroyed last, after the variables that may point into it.
    test::ScratchFolder scratch_;
    test::ScopedEnvironment config_{"XDG_CONFIG_HOME", std::nullopt};
    test::ScopedEnvironment home_{"HOME", std::nullopt};
};

TEST_F(UserFolderTest, IsTheAbsoluteConfigFolderElseHomeConfig) {
    TARVIO_POSIX_ONLY("the XDG folders");
    config_.Set(scratch_.Path().string());
    EXPECT_EQ(UserDataFolder(), scratch_ / "Tarvio User Software");
    // A relative XDG_CONFIG_HOME is ignored and .config under HOME is used instead. With neither
    // variable set there is no folder, and the settings path is empty too.
    config_.Set("relative/config");
    home_.Set("/home/technician");
    EXPECT_EQ(UserDataFolder(), fs::path("/home/technician/.config/Tarvio User Software"));
    config_.Set(std::nullopt);
    home_.Set(std::nullopt);
    EXPECT_TRUE(UserDataFolder().empty());
    EXPECT_TRUE(SettingsFilePath().empty());
}

#ifdef _WIN32
TEST_F(UserFolderTest, IsTheRoamingApplicationDataFolderOnWindows) {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    const fs::path folder = fs::path(appData) / "Tarvio User Software";
    EXPECT_EQ(UserDataFolder(), folder);
    // Asking for this path makes the folder, so the check for the folder below must come after it.
    EXPECT_EQ(SettingsFilePath(), folder / "QorbelTarvio.ini");
    EXPECT_TRUE(fs::is_directory(folder));
}
#endif

TEST_F(UserFolderTest, IsMadeOnlyWhenAPathInItIsAskedFor) {
    TARVIO_POSIX_ONLY("the XDG folders");
    config_.Set((scratch_ / "config").string());
    // The order matters: the path for reading is asked for first and must leave the disk
    // untouched. SettingsFilePath then gives the same path but makes both missing levels, config
    // and the folder in it.
    EXPECT_EQ(SettingsFileToRead(), scratch_ / "config/Tarvio User Software/QorbelTarvio.ini");
    EXPECT_FALSE(fs::exists(scratch_ / "config"));
    EXPECT_EQ(SettingsFilePath(), SettingsFileToRead());
    EXPECT_TRUE(fs::is_directory(scratch_ / "config/Tarvio User Software"));
}

TEST_F(UserFolderTest, AFolderThatCannotBeMadeGivesNoPath) {
    TARVIO_POSIX_ONLY("the XDG folders");
    // A plain file stands where the config folder should be, so nothing can be made below it. The
    // empty path that results is the one loading answers with defaults and saving refuses.
    test::WriteBytes(scratch_ / "file", "x");
    config_.Set((scratch_ / "file").string());
    EXPECT_TRUE(SettingsFilePath().empty());
}

} // namespace
} // namespace tarvio
