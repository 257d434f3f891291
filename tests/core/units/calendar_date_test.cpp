/*
 * Checks IsCalendarDay on a table of dates: ends of long and short months, leap days, and month or
 * day numbers outside the calendar.
 */
#include "core/units/calendar_date.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(CalendarDate, KnowsTheDaysOfEveryMonthAndTheLeapYears) {
    // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 has one.
    const struct {
        CalendarDate date;
        bool day;
    } cases[] = {
        {{2024, 1, 31}, true},  {{2024, 4, 31}, false}, {{2024, 4, 30}, true},
        {{2024, 2, 29}, true},  {{2023, 2, 29}, false}, {{2023, 2, 28}, true},
        {{1900, 2, 29}, false}, {{2000, 2, 29}, true},  {{2024, 12, 31}, true},
        {{2024, 13, 1}, false}, {{2024, 0, 1}, false},  {{2024, 6, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCalendarDay(c.date), c.day)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

} // namespace
} // namespace tarvio
