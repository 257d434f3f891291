/*
 * Sorts cell texts into numbers, dates, times and plain texts by the rules of a user's locale, and
 * checks the format code that goes with each. Three sample locales differ in decimal separator,
 * date order and separators, so the same text can be a date in one and plain text in another.
 * SpreadsheetCellOf returns a variant, and its empty alternative, std::monostate, means that the
 * text stays a text. Each test checks which alternative is held before it reads the value, because
 * std::get throws on the wrong one.
 */
#include "core/output/spreadsheet_cell.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

// The time separator is a colon unless it is given, as it is for the Swedish locale, where times
// are written with dots.
UserLocale Locale(char16_t decimal, std::u16string_view dateFormat, char16_t dateSeparator,
                  char16_t timeSeparator = u':') {
    UserLocale locale;
    locale.decimalSeparator = decimal;
    locale.shortDateFormat = Text(dateFormat);
    locale.dateSeparator = dateSeparator;
    locale.timeSeparator = timeSeparator;
    return locale;
}

const UserLocale kCzech = Locale(u',', u"dd.MM.yyyy", u'.');
const UserLocale kAmerican = Locale(u'.', u"M/d/yyyy", u'/');
const UserLocale kSwedish = Locale(u',', u"yyyy-MM-dd", u'-', u'.');

// Decimals are counted from the text and not from the value: 12,50 and 12,5 are equal numbers with
// different format codes. Comma and point both work as decimal separator under the Czech locale,
// and blanks around the number are ignored. A number with an exponent gets the general format and
// no decimals.
TEST(SpreadsheetCell, NumbersKeepTheDecimalsTheirTextsShow) {
    const struct {
        std::u16string_view text;
        double value;
        int decimals;
        bool general;
        const char* code;
    } cases[] = {
        {u"12,5", 12.5, 1, false, "0.0"},     {u"12.50", 12.5, 2, false, "0.00"},
        {u" 3,00 ", 3, 2, false, "0.00"},     {u"1000", 1000, 0, false, "0"},
        {u"-1e3", -1000, 0, true, "General"}, {u",5", 0.5, 1, false, "0.0"},
    };
    for (const auto& c : cases) {
        const SpreadsheetCell cell = SpreadsheetCellOf(c.text, kCzech);
        ASSERT_TRUE(std::holds_alternative<CellNumber>(cell)) << ToUtf8(c.text);
        const CellNumber& number = std::get<CellNumber>(cell);
        // The values have exact binary forms, 12.5 and 0.5 among them, so comparing doubles for
        // equality is sound here.
        EXPECT_EQ(number.value, c.value) << ToUtf8(c.text);
        EXPECT_EQ(number.decimals, c.decimals) << ToUtf8(c.text);
        EXPECT_EQ(number.general, c.general) << ToUtf8(c.text);
        EXPECT_EQ(NumberFormatCode(number), c.code) << ToUtf8(c.text);
    }
}

// 3/4/2024 is the 4th of March in the American order, and 7.3.2014 is the 7th of March in the
// Czech one. 29 February is accepted for 2024 and refused for 2023, so the day is checked against
// the month and the year.
TEST(SpreadsheetCell, DatesFollowTheOrderAndSeparatorOfTheUsersShortDate) {
    const struct {
        std::u16string_view text;
        const UserLocale* locale;
        int year, month, day;
    } dates[] = {
        {u"7.3.2014", &kCzech, 2014, 3, 7},        {u"03.04.2024", &kCzech, 2024, 4, 3},
        {u" 29.02.2024 ", &kCzech, 2024, 2, 29},   {u"3/4/2024", &kAmerican, 2024, 3, 4},
        {u"12/31/1900", &kAmerican, 1900, 12, 31}, {u"2024-04-03", &kSwedish, 2024, 4, 3},
    };
    for (const auto& d : dates) {
        const SpreadsheetCell cell = SpreadsheetCellOf(d.text, *d.locale);
        ASSERT_TRUE(std::holds_alternative<CalendarDate>(cell)) << ToUtf8(d.text);
        const CalendarDate& date = std::get<CalendarDate>(cell);
        EXPECT_EQ(date.year, d.year) << ToUtf8(d.text);
        EXPECT_EQ(date.month, d.month) << ToUtf8(d.text);
        EXPECT_EQ(date.day, d.day) << ToUtf8(d.text);
    }
    // No such day, another separator or order, a short year, a year before the workbooks'
    // calendar, a fourth field: texts.
    const std::pair<std::u16string_view, const UserLocale*> texts[] = {
        {u"29.02.2023", &kCzech},  {u"31.04.2024", &kCzech}, {u"1.13.2024", &kCzech},
        {u"0.1.2024", &kCzech},    {u"7/3/2014", &kCzech},   {u"2024.04.03", &kCzech},
        {u"7.3.14", &kCzech},      {u"7.3.1899", &kCzech},   {u"7.3.2014.1", &kCzech},
        {u"7.3.2014", &kAmerican}, {u"123.3.2014", &kCzech}, {u"7.3.+2014", &kCzech},
        {u"-----", &kCzech},       {u"", &kCzech},
    };
    for (const auto& [text, locale] : texts)
        EXPECT_TRUE(std::holds_alternative<std::monostate>(SpreadsheetCellOf(text, *locale)))
            << ToUtf8(text);
}

// The hour may have one digit, but minutes and seconds need two. 10:05 and a time with zero
// seconds would hold the same fields, so the format code is what shows whether seconds were
// written.
TEST(SpreadsheetCell, TimesOfDayWithOrWithoutSeconds) {
    const struct {
        std::u16string_view text;
        const UserLocale* locale;
        int hour, minute, second;
        bool seconds;
    } times[] = {
        {u"23:59:58", &kCzech, 23, 59, 58, true},
        {u"0:00:00", &kCzech, 0, 0, 0, true},
        {u"10:05", &kCzech, 10, 5, 0, false},
        {u"7.30.15", &kSwedish, 7, 30, 15, true},
    };
    for (const auto& t : times) {
        const SpreadsheetCell cell = SpreadsheetCellOf(t.text, *t.locale);
        ASSERT_TRUE(std::holds_alternative<CellTime>(cell)) << ToUtf8(t.text);
        const CellTime& time = std::get<CellTime>(cell);
        EXPECT_EQ(time.hour, t.hour);
        EXPECT_EQ(time.minute, t.minute);
        EXPECT_EQ(time.second, t.second);
        EXPECT_EQ(TimeFormatCode(time), t.seconds ? "h:mm:ss" : "h:mm");
    }
    // The hour ends at 23 and the minute at 59, so 24:00:00 and 10:60 are refused. The others have
    // a field with too few or too many digits, a fourth field or text after the time.
    for (const std::u16string_view text :
         {u"24:00:00", u"10:60", u"10:5", u"10:05:7", u"1:2:3:4", u"100:00", u"10:00 h"})
        EXPECT_FALSE(std::holds_alternative<CellTime>(SpreadsheetCellOf(text, kAmerican)))
            << ToUtf8(text);
}

// A text that merely contains a number isn't converted, so a captioned Kv stays a text. Neither is
// 1.000,5, where the point would have to be a grouping sign.
TEST(SpreadsheetCell, TextsStayTexts) {
    for (const std::u16string_view text :
         {u"Riser 1", u"7 bar", u"1.000,5", u"Kv [m3/h]: 2.50", u"\u0160kola"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(SpreadsheetCellOf(text, kCzech)))
            << ToUtf8(text);
}

// The month letters become lower case, and a backslash before each separator makes the spreadsheet
// show that character literally. A bare slash would be replaced by the date separator of whoever
// opens the workbook.
TEST(SpreadsheetCell, TheDateFormatIsTheUsersWithItsSeparatorsAsTheyStand) {
    EXPECT_EQ(DateFormatCode(kCzech), "dd\\.mm\\.yyyy");
    EXPECT_EQ(DateFormatCode(kAmerican), "m\\/d\\/yyyy");
    EXPECT_EQ(DateFormatCode(kSwedish), "yyyy\\-mm\\-dd");
}

} // namespace
} // namespace tarvio
