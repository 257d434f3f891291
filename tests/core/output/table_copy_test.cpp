/*
 * Turns a selection in a sorted table into cells to copy and renders such cells as tab-separated
 * text and as an HTML table. CopiedCells maps displayed rows to table rows and puts the headings
 * first, and both text functions take cells in that shape.
 */
#include "core/output/table_copy.h"
#include "core/output/table_of.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

using Cells = std::vector<std::vector<Text>>;

// A | B | C, rows 1 to 3 shown as 3, 1, 2.
const TextTable kTable = test::TableOf(
    {{u"A", u"B", u"C"}, {u"a1", u"b1", u"c1"}, {u"a2", u"b2", u"c2"}, {u"a3", u"b3", u"c3"}});
// Maps a displayed row, counted from 0, to its row in the table, where row 0 is the headings.
const std::vector<int> kShown = {3, 1, 2};

// A ShownCell gives the displayed row and then the column. {1, 1} is the second row shown, which
// is table row 1, so the result is b1 below its heading B.
TEST(CopiedCells, AreTheSelectedColumnsHeadingsThenTheSelectedRowsAsShown) {
    struct Case {
        const char* what;
        std::vector<ShownCell> selected;
        Cells cells;
    };
    // The result is the grid of all rows and columns touched by the selection, in displayed order
    // whatever the order of selecting. Positions outside the table and repeated cells add nothing.
    const Case cases[] = {
        {"one cell", {{1, 1}}, {{u"B"}, {u"b1"}}},
        {"a block, in any order",
         {{1, 2}, {0, 1}, {1, 1}, {0, 2}},
         {{u"B", u"C"}, {u"b3", u"c3"}, {u"b1", u"c1"}}},
        {"cells apart, the gaps empty",
         {{2, 0}, {0, 2}},
         {{u"A", u"C"}, {u"", u"c3"}, {u"a2", u""}}},
        {"everything",
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         {{u"A", u"B", u"C"}, {u"a3", u"b3", u"c3"}, {u"a1", u"b1", u"c1"}, {u"a2", u"b2", u"c2"}}},
        {"nothing", {}, {}},
        {"cells outside the table only", {{3, 0}, {0, 3}, {-1, 0}, {0, -1}}, {}},
        {"twice the same cell", {{0, 0}, {0, 0}}, {{u"A"}, {u"a3"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopiedCells(kTable, kShown, c.selected), c.cells) << c.what;
}

// A cell with a tab, a line break, a carriage return or a quote is put in quotes and its own
// quotes are doubled. Each row ends with a line feed, the last one too, while no rows give an
// empty text.
TEST(TabSeparatedText, PutsATabBetweenCellsAndQuotesWhatASpreadsheetWouldSplit) {
    struct Case {
        Cells cells;
        const char16_t* text;
    };
    const Case cases[] = {
        {{{u"Date", u"Flow [l/h]"}, {u"7.3.2014", u"352"}}, u"Date\tFlow [l/h]\n7.3.2014\t352\n"},
        {{{u"", u"x", u""}}, u"\tx\t\n"},
        {{{u"BV-L 1/2\""}}, u"\"BV-L 1/2\"\"\"\n"},
        {{{u"a\tb", u"two\nlines", u"cr\r"}}, u"\"a\tb\"\t\"two\nlines\"\t\"cr\r\"\n"},
        {{}, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabSeparatedText(c.cells), c.text) << ToUtf8(c.text);
}

// The first row becomes heading cells. A quote needs no escaping between tags, so it stays as it
// is.
TEST(HtmlTableText, HoldsTheHeadingRowAndTheCellsEscaped) {
    EXPECT_EQ(HtmlTableText({{u"Flow <l/h>", u"Valve"}, {u"3 & 4", u"BV-L 1/2\""}, {u"", u"x"}}),
              u"<table>\n"
              u"<tr><th>Flow &lt;l/h&gt;</th><th>Valve</th></tr>\n"
              u"<tr><td>3 &amp; 4</td><td>BV-L 1/2\"</td></tr>\n"
              u"<tr><td></td><td>x</td></tr>\n"
              u"</table>\n");
}

} // namespace
} // namespace tarvio
