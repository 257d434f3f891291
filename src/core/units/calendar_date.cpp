/*
 * Checks a year, month and day against the Gregorian month lengths, granting 29 February only in
 * leap years.
 */
#include "core/units/calendar_date.h"

#include <array>
#include <cstddef>

namespace tarvio {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

} // namespace

bool IsCalendarDay(const CalendarDate& date) {
    // The month is tested first, since it then indexes the table of twelve lengths.
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

} // namespace tarvio
