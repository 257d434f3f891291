/*
 * Turns typed dates into CalendarDate values and back into text, both steered by the locale's
 * short date form. Reading takes the order of day, month and year from the form, then moves one
 * index through the text, each helper advancing it past what it accepted. Writing splits the same
 * form into runs of equal characters and puts digits in place of the letter runs.
 * NormaliseDateText chains the two on the current locale, while WithNumericDates replaces forms
 * that spell out names.
 */
#include "core/units/date_text.h"

#include "core/common/number.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"

#include <array>
#include <optional>
#include <vector>

namespace tarvio {

namespace {

// The order of day ('d'), month ('M') and year ('y') in a short date form such as "dd.MM.yyyy".
std::optional<std::array<char16_t, 3>> FieldOrder(std::u16string_view form) {
    std::array<char16_t, 3> order{};
    size_t count = 0;
    for (size_t i = 0; i < form.size(); ++i) {
        const char16_t c = form[i];
        // Only the first letter of a run counts, so "dd.MM.yyyy" gives d, M, y. In "dddd d.M.yyyy"
        // the weekday and the day count separately, which makes a fourth field and refuses the
        // form.
        if ((c == u'd' || c == u'M' || c == u'y') && (i == 0 || form[i - 1] != c)) {
            if (count == order.size())
                return std::nullopt;
            order[count++] = c;
        }
    }
    if (count != order.size())
        return std::nullopt;
    return order;
}

// Reads min..max digits at the position and moves past them.
std::optional<int> ReadNumber(std::u16string_view text, size_t& i, size_t min, size_t max) {
    size_t length = 0;
    int value = 0;
    while (i + length < text.size() && IsDecimalDigit(text[i + length]) && length < max)
        value = value * 10 + (text[i + length++] - u'0');
    // A digit left over after max fails the whole read: "123" with max 2 is no number, not 12
    // followed by 3. The position moves only on success.
    if (length < min || (i + length < text.size() && IsDecimalDigit(text[i + length])))
        return std::nullopt;
    i += length;
    return value;
}

bool Expect(std::u16string_view text, size_t& i, char16_t c) {
    if (i >= text.size() || text[i] != c)
        return false;
    ++i;
    return true;
}

void SkipBlanks(std::u16string_view text, size_t& i) {
    while (i < text.size() && text[i] == u' ')
        ++i;
}

// The date separator, with any blanks around it (forms such as "d. M. yyyy" hold them).
bool ExpectSeparator(std::u16string_view text, size_t& i, char16_t separator) {
    SkipBlanks(text, i);
    if (!Expect(text, i, separator))
        return false;
    SkipBlanks(text, i);
    return true;
}

// h:mm or h:mm:ss after the date.
bool IsTime(std::u16string_view text, size_t i, char16_t separator) {
    const auto hours = ReadNumber(text, i, 1, 2);
    if (!hours || *hours > 23 || !Expect(text, i, separator))
        return false;
    const auto minutes = ReadNumber(text, i, 2, 2);
    if (!minutes || *minutes > 59)
        return false;
    // Seconds may be absent, but anything after the minutes must be a separator and two digits
    // that end the text.
    if (i < text.size()) {
        if (!Expect(text, i, separator))
            return false;
        const auto seconds = ReadNumber(text, i, 2, 2);
        if (!seconds || *seconds > 59)
            return false;
    }
    return i == text.size();
}

} // namespace

std::optional<CalendarDate> ReadDateText(std::u16string_view text, const UserLocale& locale) {
    const auto order = FieldOrder(locale.shortDateFormat);
    if (!order)
        return std::nullopt;
    CalendarDate date;
    size_t i = 0;
    for (size_t field = 0; field < order->size(); ++field) {
        if (field > 0 && !ExpectSeparator(text, i, locale.dateSeparator))
            return std::nullopt;
        const char16_t which = (*order)[field];
        // The start is kept because the digit count decides the year: "24" becomes 2024, "1999"
        // stays as it is and three digits are refused.
        const size_t start = i;
        const auto number = which == u'y' ? ReadNumber(text, i, 2, 4) : ReadNumber(text, i, 1, 2);
        if (!number || (which == u'y' && i - start == 3))
            return std::nullopt;
        if (which == u'd')
            date.day = *number;
        else if (which == u'M')
            date.month = *number;
        else
            date.year = i - start == 2 ? 2000 + *number : *number;
    }
    // Checked only after the loop, as the form may put the day before the month and year that
    // limit it.
    if (!IsCalendarDay(date))
        return std::nullopt;
    // A time needs at least one blank before it. Blanks with nothing after them fail too, because
    // IsTime then finds no hour.
    if (i < text.size()) {
        if (text[i] != u' ')
            return std::nullopt;
        SkipBlanks(text, i);
        if (!IsTime(text, i, locale.timeSeparator))
            return std::nullopt;
    }
    return date;
}

namespace {

// Pads with zeros on the left, 7 to "07" for width 2; a longer number is kept whole.
Text Digits(int value, size_t width) {
    const Text digits = FormatInt(value);
    return digits.size() < width ? Text(width - digits.size(), u'0') + digits : digits;
}

// A run of one unit in a short date form: "dd", "MMM", ".".
struct FormRun {
    char16_t unit;
    size_t length;
};

// Starts a new run at each change of character: "d.MM.yy" gives d once, "." once, M twice, "."
// once, y twice.
std::vector<FormRun> RunsOf(std::u16string_view form) {
    std::vector<FormRun> runs;
    for (const char16_t unit : form) {
        if (!runs.empty() && runs.back().unit == unit)
            ++runs.back().length;
        else
            runs.push_back({unit, 1});
    }
    return runs;
}

// The short date form with the year always in four digits.
Text ShortDateText(const CalendarDate& date, std::u16string_view form) {
    Text text;
    for (const auto& [unit, length] : RunsOf(form)) {
        // Doubled letters ask for a leading zero: 5 March 2024 in "d.MM.yy" becomes "5.03.2024".
        if (unit == u'd')
            text += length >= 2 ? Digits(date.day, 2) : FormatInt(date.day);
        else if (unit == u'M')
            text += length >= 2 ? Digits(date.month, 2) : FormatInt(date.month);
        else if (unit == u'y')
            text += Digits(date.year, 4);
        else
            text.append(length, unit);
    }
    return text;
}

} // namespace

Text NormaliseDateText(std::u16string_view text) {
    const UserLocale& locale = CurrentLocale();
    const auto date = ReadDateText(Trimmed(text), locale);
    // Text that is no date comes back as given, not trimmed.
    return date ? ShortDateText(*date, locale.shortDateFormat) : Text(text);
}

bool IsNumericDateForm(std::u16string_view form) {
    int days = 0;
    int months = 0;
    int years = 0;
    for (const auto& [unit, length] : RunsOf(form)) {
        // A run such as "ddd" or "yyy" fails its length test and falls through to the letter
        // check, which refuses it like other ASCII letters and quotes. Separators pass uncounted.
        if (unit == u'd' && length <= 2)
            ++days;
        else if (unit == u'M' && length <= 2)
            ++months;
        else if (unit == u'y' && (length == 2 || length == 4))
            ++years;
        else if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || unit == u'\'')
            return false;
    }
    return days == 1 && months == 1 && years == 1;
}

UserLocale WithNumericDates(UserLocale locale) {
    // Form and separator change together, since ReadDateText expects between the fields the
    // separator that the form writes.
    if (!IsNumericDateForm(locale.shortDateFormat)) {
        locale.shortDateFormat = u"dd.MM.yyyy";
        locale.dateSeparator = u'.';
    }
    return locale;
}

} // namespace tarvio
