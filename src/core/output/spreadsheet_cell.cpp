#include "core/output/spreadsheet_cell.h"

#include "core/output/xls_number.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tarvio {

namespace {

// The digits of a field of at least `fewest` and at most `most` digits, as a number.
std::optional<int> Digits(std::u16string_view field, size_t fewest, size_t most) {
    if (field.size() < fewest || field.size() > most)
        return std::nullopt;
    int value = 0;
    for (const char16_t c : field) {
        if (!IsDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

std::vector<std::u16string_view> Fields(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> fields;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::u16string_view::npos;
         at = text.find(separator, start)) {
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

// The letters of the day, month and year fields in the order the short date format has them;
// nothing when it lacks one of them.
std::optional<std::array<char16_t, 3>> DateFieldOrder(std::u16string_view format) {
    std::array<char16_t, 3> order{};
    size_t found = 0;
    for (const char16_t c : format) {
        if (c != u'd' && c != u'M' && c != u'y')
            continue;
        if (std::find(order.begin(), order.begin() + found, c) != order.begin() + found)
            continue;
        if (found == order.size())
            return std::nullopt;
        order[found++] = c;
    }
    if (found != order.size())
        return std::nullopt;
    return order;
}

std::optional<CalendarDate> DateOf(std::u16string_view text, const UserLocale& locale) {
    const auto order = DateFieldOrder(locale.shortDateFormat);
    const std::vector<std::u16string_view> fields = Fields(text, locale.dateSeparator);
    if (!order || fields.size() != 3)
        return std::nullopt;
    CalendarDate date;
    for (size_t i = 0; i < fields.size(); ++i) {
        const char16_t field = (*order)[i];
        const auto value = field == u'y' ? Digits(fields[i], 4, 4) : Digits(fields[i], 1, 2);
        if (!value)
            return std::nullopt;
        (field == u'd' ? date.day : field == u'M' ? date.month : date.year) = *value;
    }
    // The workbooks' calendar starts with 1900.
    if (date.year < 1900 || !IsCalendarDay(date))
        return std::nullopt;
    return date;
}

std::optional<CellTime> TimeOf(std::u16string_view text, const UserLocale& locale) {
    const std::vector<std::u16string_view> fields = Fields(text, locale.timeSeparator);
    if (fields.size() != 2 && fields.size() != 3)
        return std::nullopt;
    const auto hour = Digits(fields[0], 1, 2);
    const auto minute = Digits(fields[1], 2, 2);
    const auto second = fields.size() == 3 ? Digits(fields[2], 2, 2) : std::optional<int>(0);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return CellTime{*hour, *minute, *second, fields.size() == 3};
}

// The decimals the text shows: the digits after its separator, point or comma.
CellNumber NumberOf(std::u16string_view text, double value) {
    if (text.find_first_of(u"eE") != std::u16string_view::npos)
        return {value, 0, true};
    const size_t separator = text.find_last_of(u".,");
    const int decimals =
        separator == std::u16string_view::npos ? 0 : static_cast<int>(text.size() - separator - 1);
    return {value, decimals, false};
}

} // namespace

SpreadsheetCell SpreadsheetCellOf(std::u16string_view text, const UserLocale& locale) {
    if (const auto number = XlsNumber(text, locale.decimalSeparator))
        return NumberOf(Trimmed(text), *number);
    const std::u16string_view trimmed = Trimmed(text);
    if (const auto date = DateOf(trimmed, locale))
        return *date;
    if (const auto time = TimeOf(trimmed, locale))
        return *time;
    return std::monostate{};
}

std::string NumberFormatCode(const CellNumber& number) {
    if (number.general)
        return "General";
    return number.decimals == 0 ? "0"
                                : "0." + std::string(static_cast<size_t>(number.decimals), '0');
}

std::string DateFormatCode(const UserLocale& locale) {
    std::string code;
    for (const char16_t c : locale.shortDateFormat) {
        if (c == u'M')
            code += 'm';
        else if (c == u'd' || c == u'y')
            code += static_cast<char>(c);
        else
            code += "\\" + ToUtf8(std::u16string_view(&c, 1));
    }
    return code;
}

std::string TimeFormatCode(const CellTime& time) {
    return time.seconds ? "h:mm:ss" : "h:mm";
}

} // namespace tarvio
