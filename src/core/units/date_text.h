#pragma once

#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/units/calendar_date.h"

#include <optional>
#include <string_view>

namespace tarvio {

// A date in the locale's short date form, a time of day after it or not; a two-digit year is
// one of this century. Nothing for any other text.
std::optional<CalendarDate> ReadDateText(std::u16string_view text, const UserLocale& locale);

// A date field's text: a date (with or without a time) in the user's date settings becomes the
// date alone in the user's short date form; any other text stays as typed.
Text NormaliseDateText(std::u16string_view text);

// Whether a short date form writes the day, the month and the year each once and as digits:
// "d MMM yyyy" (the month by its name) and "dddd d.M.yyyy" (with the weekday) do not.
bool IsNumericDateForm(std::u16string_view form);
// The locale with the short date form dd.MM.yyyy and the separator "." where its own form is not
// numeric, as the C and POSIX locales' "d MMM yyyy": a date field must read back what it shows.
UserLocale WithNumericDates(UserLocale locale);

} // namespace tarvio
