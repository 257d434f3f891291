/*
 * Checks how the typed fields of a new record become a record header. ChooseChannels and
 * PeriodIsWrong are tried alone on tables of inputs; StartNewRecord runs in a fixture that holds
 * fields, clock, valve and header, so a test changes one thing and starts again. A Start ends in
 * one of three ways: nothing returned when it went through, a refusal with a message for a number
 * out of range, or an Error thrown for text that is not a number. The last fixture sends the
 * proposals through a settings file.
 */
#include "core/common/error.h"
#include "core/records/new_record_rules.h"
#include "core/settings/settings.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tarvio {
namespace {

// The flags are a sum of bits: 1 pressure, 2 temperature, 4 flow, 8 direct Kv. Flow without
// pressure still gets the pressure bit, 4 + 1 = 5, but the start is disabled. Nothing chosen gives
// the same disabled 5, while temperature alone is accepted as 2.
TEST(NewRecordChannels, FlowNeedsThePressureItIsComputedFrom) {
    const struct {
        bool pressure, temperature, flow;
        int flags;
        bool enabled;
    } cases[] = {
        {true, false, false, 1, true},  {false, true, false, 2, true},
        {true, true, false, 3, true},   {true, false, true, 5, true},
        {true, true, true, 7, true},    {false, false, false, 5, false},
        {false, false, true, 5, false}, {false, true, true, 7, false},
    };
    for (const auto& c : cases) {
        // Direct Kv adds 8 and leaves the enabled state alone, so one row serves both runs: 3
        // becomes 11.
        for (const bool directKv : {false, true}) {
            const ChannelChoice choice =
                ChooseChannels(c.pressure, c.temperature, c.flow, directKv);
            const int expected = c.flags | (directKv ? 8 : 0);
            EXPECT_EQ(choice.flags, expected) << c.pressure << c.temperature << c.flow;
            EXPECT_EQ(choice.startEnabled, c.enabled) << c.pressure << c.temperature << c.flow;
        }
    }
}

// Hours run from 0 to 255, minutes and seconds from 0 to 59, and one of them has to be above zero.
// The row 512:0:1 matters because 512 has a zero low byte: cut to eight bits before the check, it
// would pass as one second.
TEST(NewRecordPeriod, IsWrongOutsideItsFieldsOrWhenZero) {
    const struct {
        int hours, minutes, seconds;
        bool wrong;
    } cases[] = {
        {0, 0, 1, false}, {0, 1, 0, false},  {1, 0, 0, false}, {255, 59, 59, false},
        {0, 0, 0, true},  {256, 0, 0, true}, {0, 60, 0, true}, {0, 0, 60, true},
        {-1, 5, 0, true}, {0, -1, 5, true},  {0, 5, -1, true}, {512, 0, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodIsWrong(c.hours, c.minutes, c.seconds), c.wrong)
            << c.hours << ":" << c.minutes << ":" << c.seconds;
}

// The shipped catalogue, English, the point as decimal separator.
class NewRecordStart : public testing::Test {
protected:
    // These fields let a Start go through, so a test that spoils one of them knows the cause of
    // the refusal.
    NewRecordStart() {
        fields.maker = u"Brennvik";
        fields.type = u"BV-S DN15"; // presettings 0 to 8
        fields.presetting = u"3.5";
        fields.place = u"Boiler room";
        fields.description = u"Riser 3";
        fields.periodHours = u"0";
        fields.periodMinutes = u"1";
        fields.periodSeconds = u"30";
        fields.number = u"100";
    }
    std::optional<StartRefusal> Start() { return StartNewRecord(fields, now, valve, header); }

    // Members are built in the order declared and destroyed in reverse, so folder, locale and
    // catalogue are set before the valve and header exist.
    test::ScopedProgramFolder folder_{test::BuiltProgramFolder() / ""};
    test::ScopedLocale locale_{UserLocale{}};
    test::ScopedMessageCatalogue catalogue_{0};
    NewRecordFields fields;
    ClockTime now{2026, 3, 9, 14, 5, 37};
    TValve valve;
    TRecordHeader header;
};

// The valve is stored by file name, the type with .xml added. The clock 14:05:37 on 9 March 2026
// gives hour 14, minute 5, second 0 and year 26, without the century.
TEST_F(NewRecordStart, FillsTheHeaderFromTheFieldsTheValveAndTheClock) {
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(header.ChannelFlags, 7);
    EXPECT_EQ(header.Maker, u"Brennvik");
    EXPECT_EQ(header.Valve, u"BV-S DN15.xml");
    EXPECT_DOUBLE_EQ(header.Presetting, 3.5);
    EXPECT_EQ(header.Place, u"Boiler room");
    EXPECT_EQ(header.Description, u"Riser 3");
    EXPECT_EQ(header.NumberOfSamples, 100);
    EXPECT_EQ(header.PeriodHours, 0);
    EXPECT_EQ(header.PeriodMinutes, 1);
    EXPECT_EQ(header.PeriodSeconds, 30);
    EXPECT_EQ(header.IsDirectKv, 0);
    EXPECT_EQ(header.Hour, 14);
    EXPECT_EQ(header.Minute, 5);
    EXPECT_EQ(header.Second, 0);
    EXPECT_EQ(header.Day, 9);
    EXPECT_EQ(header.Month, 3);
    EXPECT_EQ(header.Year, 26);
    EXPECT_EQ(valve.Manufacturer, u"Brennvik");
    EXPECT_DOUBLE_EQ(valve.A02, 8);
}

// The clock's second is stored when hour and minute are both zero: 0:00:42 keeps 42, while 0:01:42
// and 1:00:42 store 0.
TEST_F(NewRecordStart, KeepsTheSecondOnlyInTheFirstMinuteOfTheDay) {
    const struct {
        ClockTime now;
        int second;
    } cases[] = {
        {{2026, 1, 1, 0, 0, 42}, 42},
        {{2026, 1, 1, 0, 1, 42}, 0},
        {{2026, 1, 1, 1, 0, 42}, 0},
        {{2100, 1, 1, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        now = c.now;
        ASSERT_EQ(Start(), std::nullopt);
        EXPECT_EQ(header.Second, c.second) << c.now.hour << ":" << c.now.minute;
    }
    // Relies on the last case being the year 2100, whose last two digits are 00.
    EXPECT_EQ(header.Year, 0);
}

// Numbers outside the range come back as a refusal that also asks for the focus on the number
// field. A leading plus sign is accepted, so +20 counts as 20.
TEST_F(NewRecordStart, TheNumberOfSamplesIsOneTo3500) {
    const struct {
        const char16_t* count;
        bool accepted;
    } cases[] = {{u"1", true},     {u"3500", true}, {u"0", false},
                 {u"3501", false}, {u"-1", false},  {u"+20", true}};
    for (const auto& c : cases) {
        fields.number = c.count;
        const auto refusal = Start();
        EXPECT_EQ(refusal.has_value(), !c.accepted) << ToUtf8(c.count);
        if (refusal) {
            EXPECT_EQ(refusal->message, u"Wrong number format");
            EXPECT_TRUE(refusal->focusNumber);
        }
    }
}

// The expectations pin the order of the writes: the place first, then the period, the number of
// samples, and the time last. A refusal stops at its step and leaves the earlier writes in the
// header.
TEST_F(NewRecordStart, AWrongPeriodIsRefusedBeforeItIsStored) {
    const std::array<const char16_t*, 3> periods[] = {{u"0", u"0", u"0"},  {u"256", u"0", u"0"},
                                                      {u"0", u"60", u"0"}, {u"0", u"0", u"75"},
                                                      {u"-1", u"0", u"5"}, {u"1", u"0", u"-1"}};
    for (const auto& period : periods) {
        // The 9 marks the old period. Without it a wrongly stored 0:0:0 would look the same as a
        // header left alone.
        header = {};
        header.PeriodHours = 9;
        fields.periodHours = period[0];
        fields.periodMinutes = period[1];
        fields.periodSeconds = period[2];
        const auto refusal = Start();
        ASSERT_TRUE(refusal.has_value()) << ToUtf8(period[0]) << ":" << ToUtf8(period[1]);
        EXPECT_EQ(refusal->message, u"Wrong period format");
        EXPECT_FALSE(refusal->focusNumber);
        EXPECT_EQ(header.PeriodHours, 9);
        EXPECT_EQ(header.Place, u"Boiler room") << "written before the period";
        EXPECT_EQ(header.NumberOfSamples, 0) << "the number comes after the period";
        EXPECT_EQ(header.Month, 0) << "only a completed Start takes the time";
    }
}

// The period 0:01:30 is stored before the number is looked at, so its 30 seconds stay although the
// Start is refused.
TEST_F(NewRecordStart, ARefusedNumberLeavesThePeriodStoredAndTheTimeUntaken) {
    fields.number = u"0";
    ASSERT_TRUE(Start().has_value());
    EXPECT_EQ(header.PeriodSeconds, 30);
    EXPECT_EQ(header.NumberOfSamples, 0);
    EXPECT_EQ(header.Day, 0);
}

// Such text is thrown as an Error, not returned as a refusal. 3,5 fails because the locale's
// separator is the point, and 1.5 because seconds are whole numbers.
TEST_F(NewRecordStart, ATextThatIsNotANumberRaisesItsConversionError) {
    const struct {
        Text NewRecordFields::*field;
        const char16_t* text;
        const char16_t* message;
    } cases[] = {
        {&NewRecordFields::presetting, u"", u"'' is not a valid floating point value"},
        {&NewRecordFields::presetting, u"3,5", u"'3,5' is not a valid floating point value"},
        {&NewRecordFields::periodMinutes, u"", u"'' is not a valid integer value"},
        {&NewRecordFields::periodSeconds, u"1.5", u"'1.5' is not a valid integer value"},
        {&NewRecordFields::number, u"ten", u"'ten' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        NewRecordFields typed = fields;
        typed.*c.field = c.text;
        header = {};
        try {
            StartNewRecord(typed, now, valve, header);
            ADD_FAILURE() << ToUtf8(c.text) << " was taken";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_EQ(header.Month, 0);
    }
}

// The valve ends at 8, so 12 is stored as 8 without a refusal. The hint shows two decimals with
// the separator of the locale in force.
TEST_F(NewRecordStart, ThePresettingIsBroughtIntoTheValvesRange) {
    fields.presetting = u"12";
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_DOUBLE_EQ(header.Presetting, 8);
    EXPECT_EQ(PresettingHint(valve), u"( 0.00 to 8.00 )");
    UserLocale comma;
    comma.decimalSeparator = u',';
    const test::ScopedLocale commaLocale(comma);
    EXPECT_EQ(PresettingHint(valve), u"( 0,00 to 8,00 )");
}

// A stored presetting of -1 means none. In the second half the direct Kv is set on the valve
// before Start and has to survive it; pressure and temperature give 3, and direct Kv adds 8.
TEST_F(NewRecordStart, AValveWithoutPresettingsOrADirectKvStoresNone) {
    fields.type = u"Strainer DN20";
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_DOUBLE_EQ(header.Presetting, -1.0);

    fields.type = u"BV-S DN15";
    valve.IsDirectKv = true;
    valve.DirectKv = 4.2;
    fields.flow = false;
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_DOUBLE_EQ(header.Presetting, -1.0);
    EXPECT_EQ(header.ChannelFlags, 3 | 8);
    EXPECT_EQ(header.IsDirectKv, 1);
    EXPECT_DOUBLE_EQ(header.DirectKv, 4.2);
}

// The seven proposals go to the settings file from the dialog's fields and come back as the
// dialog is filled at the next start; a field that is not a number keeps what was loaded.
class NewRecordProposals : public testing::Test {
protected:
    std::filesystem::path File() const { return scratch_ / "QorbelTarvio.ini"; }
    test::ScratchFolder scratch_;
    test::ScopedLocale locale_{UserLocale{}};
};

// No settings file exists at the first load, so the save has to create it. The semicolon and the
// accented letters must come back as part of the description.
TEST_F(NewRecordProposals, RoundTripThroughTheSettingsFile) {
    const Settings loaded = LoadSettings(File());
    const RecordProposals typed{u"3500", u"2", u"30", u"15", u"Kotelna 2", u"Stoupačka; č. 3",
                                u"3.25"};
    ASSERT_TRUE(SaveSettings(File(), loaded, typed));
    const RecordProposals again = LoadSettings(File()).records;
    EXPECT_EQ(again.count, u"3500");
    EXPECT_EQ(again.periodH, u"2");
    EXPECT_EQ(again.periodM, u"30");
    EXPECT_EQ(again.periodS, u"15");
    EXPECT_EQ(again.place, u"Kotelna 2");
    EXPECT_EQ(again.description, u"Stoupačka; č. 3");
    EXPECT_EQ(again.presetting, u"3.25");
}

// The five number fields fail to convert, so 44, 1, 2, 3 and 6.5 stay as loaded, while both texts
// are taken. Comparing the whole file also shows that sections missing from the input are written
// out and that Left=11 is kept.
TEST_F(NewRecordProposals, AFieldThatIsNotANumberKeepsTheValueLoadedAtStart) {
    test::WriteBytes(File(), "[Records]\nCount=44\nPeriodH=1\nPeriodM=2\nPeriodS=3\n"
                             "Presetting=6.5\n[Print]\nLeft=11\n");
    const Settings loaded = LoadSettings(File());
    const RecordProposals typed{u"", u"x", u"-", u"1.5", u"Place", u"Description", u"6,5"};
    ASSERT_TRUE(SaveSettings(File(), loaded, typed));
    const std::string saved = test::ReadBytes(File());
    EXPECT_EQ(saved, "[Units]\nFlow=1\nPressure=2\n\n[Options]\nLanguage=0\nPort=2\n\n"
                     "[Print]\nLeft=11\nRight=25\nTop=25\nBottom=25\n\n[Records]\nCount=44\n"
                     "Place=Place\nDescription=Description\nPeriodH=1\nPeriodM=2\nPeriodS=3\n"
                     "Presetting=6.5\n\n");
}

} // namespace
} // namespace tarvio
