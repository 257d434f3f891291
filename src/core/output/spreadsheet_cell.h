#pragma once

#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/units/calendar_date.h"

#include <string>
#include <string_view>
#include <variant>

namespace tarvio {

// A number as a workbook holds it, with the decimals its text shows (none for a text with an
// exponent, which keeps the general format).
struct CellNumber {
    double value = 0;
    int decimals = 0;
    bool general = false;
};

// A time of day in hours, minutes and, when the text gives them, seconds.
struct CellTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool seconds = false;
};

// What a cell of a table's text holds in a workbook: a number where the XLS writer finds one
// (XlsNumber with the user's decimal separator), else a date in the order of the user's short
// date format with its date separator (the day and month of one or two digits, the year of four),
// else a time of day with the user's time separator (h:mm or h:mm:ss), else the text itself.
// A date cell is a day from 1900 on, the first of the workbooks' calendar.
using SpreadsheetCell = std::variant<std::monostate, CellNumber, CalendarDate, CellTime>;
SpreadsheetCell SpreadsheetCellOf(std::u16string_view text, const UserLocale& locale);

// The number format code of such cells: "0", "0.00" and so on for a number's decimals; the
// user's short date format with "m" for its months ("dd.MM.yyyy" gives "dd\.mm\.yyyy", each
// separator taken as it stands); "h:mm" or "h:mm:ss".
std::string NumberFormatCode(const CellNumber& number);
std::string DateFormatCode(const UserLocale& locale);
std::string TimeFormatCode(const CellTime& time);

} // namespace tarvio
