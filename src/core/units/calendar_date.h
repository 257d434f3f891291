#pragma once

namespace tarvio {

// A day of the Gregorian calendar.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Whether the month is one of the twelve and the day one of its days, 29 February in a leap year.
bool IsCalendarDay(const CalendarDate& date);

} // namespace tarvio
