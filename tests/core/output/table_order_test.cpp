#include "core/output/table_of.h"
#include "core/output/table_order.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

struct CellCase {
    const char16_t* a;
    const char16_t* b;
    int order; // of a against b: -1 first, 0 alike, 1 after
};

void PrintTo(const CellCase& c, std::ostream* out) {
    *out << '"' << ToUtf8(c.a) << "\" against \"" << ToUtf8(c.b) << '"';
}

class CellOrder : public testing::TestWithParam<CellCase> {};

TEST_P(CellOrder, ComparesNumbersDatesTimesAndTextsEachByWhatTheyHold) {
    const CellCase& c = GetParam();
    EXPECT_EQ(CompareCells(c.a, c.b), c.order);
    EXPECT_EQ(CompareCells(c.b, c.a), -c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellOrder,
    testing::Values(
        // Numbers by their value, a point or a comma before the decimals.
        CellCase{u"2", u"10", -1}, CellCase{u"12.5", u"12,4", 1}, CellCase{u"-3", u"2", -1},
        CellCase{u"-200.0", u"-3.5", -1}, CellCase{u"1.0", u"1", 0}, CellCase{u"0.278", u"1.0", -1},
        CellCase{u" 7", u"7", 0},
        // Dates by their day, as the instrument writes them.
        CellCase{u"9.3.2014", u"10.3.2014", -1}, CellCase{u"31.12.2013", u"1.1.2014", -1},
        CellCase{u"12.05.2026", u"12.5.2026", 0}, CellCase{u"1.2.2024", u"2.1.2024", 1},
        // Times of day by their time.
        CellCase{u"9:59:59", u"10:00:00", -1}, CellCase{u"0:00:00", u"23:59:58", -1},
        CellCase{u"10:15", u"10:15:00", 0},
        // Texts by their letters without regard to case, runs of digits as numbers.
        CellCase{u"Riser 2", u"Riser 10", -1}, CellCase{u"apple", u"Banana", -1},
        CellCase{u"BV-S DN15", u"BV-S DN100", -1}, CellCase{u"Riser 02", u"Riser 2", -1},
        CellCase{u"Riser", u"riser", -1}, CellCase{u"Riser", u"Riser A", -1},
        // Numbers, then dates, then times, then texts.
        CellCase{u"5", u"1.1.2014", -1}, CellCase{u"1.1.2014", u"0:00:01", -1},
        CellCase{u"23:59:59", u"A", -1}, CellCase{u"99999", u"None", -1},
        CellCase{u"5", u"-----", -1}, CellCase{u"1.2.3", u"1.5", 1},
        CellCase{u"32.1.2014", u"1.1.2014", 1}));

TEST(CellOrder, ReadsDatesInTheUsersShortFormToo) {
    UserLocale american;
    american.shortDateFormat = u"M/d/yyyy";
    american.dateSeparator = u'/';
    const test::ScopedLocale locale{american};
    EXPECT_EQ(CompareCells(u"12/31/2024", u"1/1/2025"), -1);
    EXPECT_EQ(CompareCells(u"2.1.2025", u"12/31/2024"), 1);
}

// No. | Date | Time | Pressure | Description, rows in the order of a file.
TextTable Readings() {
    return test::TableOf({
        {u"No.", u"Date", u"Time", u"Pressure [kPa]", u"Description"},
        {u"1", u"9.3.2014", u"23:59:59", u"12.5", u"Riser 10"},
        {u"2", u"10.3.2014", u"0:00:00", u"-----", u"riser 2"},
        {u"3", u"10.3.2014", u"9:30:00", u"2.0", u"Riser 2"},
        {u"4", u"", u"10:00:00", u"12.5", u""},
        {u"5", u"1.3.2014", u"8:00:00", u"", u"Boiler"},
        {u"6", u"10.3.2014", u"7:00:00", u"-3.0", u"-"},
    });
}

TEST(SortedRows, FollowTheColumnAndItsReverseWithCellsWithoutValueLast) {
    struct Case {
        int column;
        SortDirection direction;
        std::vector<int> rows;
    };
    const auto up = SortDirection::Ascending;
    const auto down = SortDirection::Descending;
    const Case cases[] = {
        {0, up, {1, 2, 3, 4, 5, 6}},
        {0, down, {6, 5, 4, 3, 2, 1}},
        // Alike pressures in the file's order, reversed as a whole; "-----" and "" last.
        {3, up, {6, 3, 1, 4, 2, 5}},
        {3, down, {4, 1, 3, 6, 2, 5}},
        {1, up, {5, 1, 2, 3, 6, 4}},
        {1, down, {6, 3, 2, 1, 5, 4}},
        {2, up, {2, 6, 5, 3, 4, 1}},
        {4, up, {5, 3, 2, 1, 4, 6}},
        // A column the table does not have: the file's order.
        {5, up, {1, 2, 3, 4, 5, 6}},
        {-1, down, {1, 2, 3, 4, 5, 6}},
    };
    const TextTable table = Readings();
    for (const Case& c : cases)
        EXPECT_EQ(SortedRows(table, c.column, c.direction), c.rows)
            << "column " << c.column << (c.direction == down ? " descending" : "");
}

TEST(SortedRows, OfATableWithoutRowsIsEmpty) {
    EXPECT_TRUE(
        SortedRows(test::TableOf({{u"No.", u"Date"}}), 1, SortDirection::Ascending).empty());
    EXPECT_TRUE(FileOrder(TextTable()).empty());
}

TEST(FileOrderColumn, NumbersTheRowsGivenBeforeTheTablesOwnColumns) {
    const TextTable table = test::TableOf(
        {{u"Date", u"Time"}, {u"7.3.2014", u"10:00:00"}, {u"", u"10:00:01"}, {u"", u""}});
    const TextTable numbered = WithFileOrderColumn(table, u"No.", 2);
    ASSERT_EQ(numbered.ColumnCount(), 3);
    ASSERT_EQ(numbered.RowCount(), 4);
    const std::vector<std::vector<Text>> expected = {{u"No.", u"Date", u"Time"},
                                                     {u"1", u"7.3.2014", u"10:00:00"},
                                                     {u"2", u"", u"10:00:01"},
                                                     {u"", u"", u""}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(numbered.Cell(column, row),
                      expected[static_cast<size_t>(row)][static_cast<size_t>(column)])
                << column << "," << row;
    // Sorted by its first column, the table stands in the file's order again.
    EXPECT_EQ(SortedRows(numbered, 0, SortDirection::Ascending), (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace tarvio
