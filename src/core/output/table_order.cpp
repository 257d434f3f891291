#include "core/output/table_order.h"

#include "core/common/number.h"
#include "core/common/text.h"
#include "core/common/user_locale.h"
#include "core/lang/lower_case.h"
#include "core/units/date_text.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>
#include <string>

namespace tarvio {

namespace {

// What a cell holds, in the order the kinds follow one another.
enum class CellKind { Number, Date, Time, Text };

struct CellKey {
    CellKind kind = CellKind::Text;
    // The number; the day as year, month and day in decimal places (20140307); the seconds of
    // the time.
    double value = 0;
};

int Sign(auto difference) {
    return (difference > 0) - (difference < 0);
}

// [+-]?D*([.,]D*)? with at least one digit, read in double precision.
std::optional<double> NumberOf(std::u16string_view text) {
    std::string ascii;
    size_t i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsDecimalDigit(unit)) {
            ascii += static_cast<char>(unit);
            digits = true;
        } else if ((unit == u'.' || unit == u',') && !separator) {
            ascii += '.';
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

std::optional<double> DayOf(std::u16string_view text) {
    UserLocale instrument;
    instrument.shortDateFormat = u"d.M.yyyy";
    instrument.dateSeparator = u'.';
    std::optional<CalendarDate> date = ReadDateText(text, instrument);
    if (!date)
        date = ReadDateText(text, CurrentLocale());
    if (!date)
        return std::nullopt;
    return date->year * 10000.0 + date->month * 100.0 + date->day;
}

// Reads 1..max digits and moves past them.
std::optional<int> DigitsAt(std::u16string_view text, size_t& i, size_t least, size_t most) {
    int value = 0;
    size_t count = 0;
    while (i < text.size() && IsDecimalDigit(text[i]) && count < most) {
        value = value * 10 + (text[i++] - u'0');
        ++count;
    }
    if (count < least)
        return std::nullopt;
    return value;
}

// h:mm or h:mm:ss.
std::optional<double> SecondsOf(std::u16string_view text) {
    size_t i = 0;
    const auto hours = DigitsAt(text, i, 1, 2);
    if (!hours || i >= text.size() || text[i++] != u':')
        return std::nullopt;
    const auto minutes = DigitsAt(text, i, 2, 2);
    if (!minutes || *minutes > 59)
        return std::nullopt;
    int seconds = 0;
    if (i < text.size()) {
        if (text[i++] != u':')
            return std::nullopt;
        const auto read = DigitsAt(text, i, 2, 2);
        if (!read || *read > 59)
            return std::nullopt;
        seconds = *read;
    }
    if (i != text.size())
        return std::nullopt;
    return *hours * 3600.0 + *minutes * 60.0 + seconds;
}

CellKey KeyOf(std::u16string_view cell) {
    const std::u16string_view text = Trimmed(cell);
    if (const auto number = NumberOf(text))
        return {CellKind::Number, *number};
    if (const auto day = DayOf(text))
        return {CellKind::Date, *day};
    if (const auto seconds = SecondsOf(text))
        return {CellKind::Time, *seconds};
    return {};
}

// The end of the run of digits that starts at i.
size_t DigitRunEnd(std::u16string_view text, size_t i) {
    while (i < text.size() && IsDecimalDigit(text[i]))
        ++i;
    return i;
}

// The digits of a run without its leading zeros, one digit kept.
std::u16string_view Significant(std::u16string_view run) {
    size_t zeros = 0;
    while (zeros + 1 < run.size() && run[zeros] == u'0')
        ++zeros;
    return run.substr(zeros);
}

// Letters without regard to case, runs of digits by their number; texts alike but for case or
// leading zeros in the order of their units, so that no two texts are alike.
int CompareTexts(std::u16string_view a, std::u16string_view b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDecimalDigit(a[i]) && IsDecimalDigit(b[j])) {
            const size_t aEnd = DigitRunEnd(a, i);
            const size_t bEnd = DigitRunEnd(b, j);
            const std::u16string_view aDigits = Significant(a.substr(i, aEnd - i));
            const std::u16string_view bDigits = Significant(b.substr(j, bEnd - j));
            if (aDigits.size() != bDigits.size())
                return Sign(static_cast<long>(aDigits.size()) - static_cast<long>(bDigits.size()));
            if (const int order = aDigits.compare(bDigits); order != 0)
                return Sign(order);
            i = aEnd;
            j = bEnd;
            continue;
        }
        const char16_t aUnit = LowerCaseUnit(a[i++]);
        const char16_t bUnit = LowerCaseUnit(b[j++]);
        if (aUnit != bUnit)
            return aUnit < bUnit ? -1 : 1;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return Sign(a.compare(b));
}

int Compare(const CellKey& aKey, std::u16string_view a, const CellKey& bKey,
            std::u16string_view b) {
    if (aKey.kind != bKey.kind)
        return aKey.kind < bKey.kind ? -1 : 1;
    if (aKey.kind == CellKind::Text)
        return CompareTexts(a, b);
    return Sign(aKey.value - bKey.value);
}

} // namespace

bool ShowsNoValue(std::u16string_view cell) {
    return std::all_of(cell.begin(), cell.end(), [](char16_t unit) { return unit == u'-'; });
}

int CompareCells(std::u16string_view a, std::u16string_view b) {
    return Compare(KeyOf(a), a, KeyOf(b), b);
}

std::vector<int> FileOrder(const TextTable& table) {
    std::vector<int> rows(static_cast<size_t>(std::max(table.RowCount() - 1, 0)));
    std::iota(rows.begin(), rows.end(), 1);
    return rows;
}

std::vector<int> SortedRows(const TextTable& table, int column, SortDirection direction) {
    std::vector<int> rows = FileOrder(table);
    if (column < 0 || column >= table.ColumnCount())
        return rows;
    const auto valued = std::stable_partition(
        rows.begin(), rows.end(), [&](int row) { return !ShowsNoValue(table.Cell(column, row)); });
    // Each cell read once: a table of thousands of rows compares its keys, not its texts.
    std::vector<CellKey> keys(static_cast<size_t>(table.RowCount()));
    for (auto row = rows.begin(); row != valued; ++row)
        keys[static_cast<size_t>(*row)] = KeyOf(table.Cell(column, *row));
    std::stable_sort(rows.begin(), valued, [&](int a, int b) {
        return Compare(keys[static_cast<size_t>(a)], table.Cell(column, a),
                       keys[static_cast<size_t>(b)], table.Cell(column, b)) < 0;
    });
    if (direction == SortDirection::Descending)
        std::reverse(rows.begin(), valued);
    return rows;
}

TextTable WithFileOrderColumn(const TextTable& table, const Text& heading, int numbered) {
    TextTable numberedTable(table.ColumnCount() + 1, table.RowCount());
    numberedTable.SetCell(0, 0, heading);
    for (int row = 0; row < table.RowCount(); ++row) {
        if (row > 0 && row <= numbered)
            numberedTable.SetCell(0, row, FormatInt(row));
        for (int column = 0; column < table.ColumnCount(); ++column)
            numberedTable.SetCell(column + 1, row, table.Cell(column, row));
    }
    return numberedTable;
}

} // namespace tarvio
