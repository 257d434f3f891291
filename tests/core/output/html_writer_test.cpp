/*
 * Compares whole HTML pages, byte for byte, with pages put together from a fixed head, a table
 * opening and an end. HtmlBytes must write one table with its first row as heading.
 * HtmlTwoTablesBytes must cut the same kind of input at a separating row into two tables, each
 * with a heading and a column count of its own. The last test uses both functions as the measure
 * for the files that the saving functions write.
 */
#include "core/output/html_writer.h"
#include "core/output/table_of.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string kHead = "<html><head>\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=utf-16\">\n"
                          "<title>Export</title>\n"
                          "<style>\n"
                          "<!--\n"
                          "TD{ font-family: \"arial\", \"helvetica\"; font-size: 10pt }\n"
                          "-->\n"
                          "</style>\n";
// Apart from the head because a page of two tables opens a table twice.
const std::string kTable =
    "<table width=\"100%\" border=\"1\" cellpadding=\"2\" cellspacing=\"2\">\n";
const std::string kEnd = "</table></body></html>";

// The page as UTF-16LE with its byte-order mark.
std::string Page(const std::string& body) {
    // Converted in one go at the end, so the expected pages can be written as ordinary text; the
    // two bytes of the mark also come from this call.
    return test::Utf16Le(kHead + kTable + body + kEnd);
}

TEST(HtmlBytes, WritesTheHeadingRowBoldAndEscapesMarkup) {
    const TextTable table =
        test::TableOf({{u"Name", u"A&B"}, {u"<x>", u""}, {u"\u010Cesk\u00FD \U0001F600", u" "}});
    // Row 0 is coloured and bold, the others are plain. An empty cell becomes &nbsp; but a cell
    // holding a blank keeps the blank.
    const std::string expected = Page("<tr bgcolor=\"#BDD6EF\">\n"
                                      "<td><b>Name</b></td>\n"
                                      "<td><b>A&amp;B</b></td>\n"
                                      "</tr>\n"
                                      "<tr>\n"
                                      "<td>&lt;x&gt;</td>\n"
                                      "<td>&nbsp;</td>\n"
                                      "</tr>\n"
                                      "<tr>\n"
                                      "<td>Český 😀</td>\n"
                                      "<td> </td>\n"
                                      "</tr>\n");
    EXPECT_EQ(HtmlBytes(table), expected);
    // The suffix s keeps the zero bytes, at which an ordinary literal would be cut off. The six
    // bytes are the mark, then < and h with their low bytes first.
    EXPECT_EQ(HtmlBytes(table).substr(0, 6), "\xFF\xFE<\0h\0"s);
}

TEST(HtmlBytes, OneEmptyCellAndAnEmptyTable) {
    // A sole row is still written as the heading.
    EXPECT_EQ(HtmlBytes(test::TableOf({{u""}})),
              Page("<tr bgcolor=\"#BDD6EF\">\n<td><b>&nbsp;</b></td>\n</tr>\n"));
    EXPECT_EQ(HtmlBytes(TextTable()), Page(""));
}

// Built at the first call and then shared as a constant. The cells p and gap are there to be left
// out: they must not turn up when the first table is cut to two columns and the separating row is
// skipped.
const TextTable& Blocks() {
    static const TextTable table = test::TableOf({{u"P1", u"P2", u"p"},
                                                  {u"v1", u"v2", u"p"},
                                                  {u"gap", u"gap", u"gap"},
                                                  {u"B1", u"B2", u"B3"},
                                                  {u"b1", u"b2", u"b3"}});
    return table;
}

TEST(HtmlTwoTablesBytes, SkipsTheSeparatingRowAndCutsTheColumns) {
    const std::string expected = Page("<tr bgcolor=\"#BDD6EF\">\n"
                                      "<td><b>P1</b></td>\n"
                                      "<td><b>P2</b></td>\n"
                                      "</tr>\n"
                                      "<tr>\n"
                                      "<td>v1</td>\n"
                                      "<td>v2</td>\n"
                                      "</tr>\n"
                                      "</table><br>" +
                                      kTable +
                                      "<tr bgcolor=\"#BDD6EF\">\n"
                                      "<td><b>B1</b></td>\n"
                                      "<td><b>B2</b></td>\n"
                                      "<td><b>B3</b></td>\n"
                                      "</tr>\n"
                                      "<tr>\n"
                                      "<td>b1</td>\n"
                                      "<td>b2</td>\n"
                                      "<td>b3</td>\n"
                                      "</tr>\n");
    // The arguments are the columns of the first table, its rows, and the columns of the second.
    // Rows 0 and 1 go to the first table, row 2 is skipped, and rows 3 and 4 start again with a
    // heading.
    EXPECT_EQ(HtmlTwoTablesBytes(Blocks(), 2, 2, 3), expected);
}

TEST(HtmlTwoTablesBytes, CountsBeyondTheTableReachOnlyItsCells) {
    // A count of 50 rows takes in all five, so the gap and B1 become ordinary rows of the first
    // table, and nothing is left for the second.
    const std::string allRows = "<tr bgcolor=\"#BDD6EF\">\n<td><b>P1</b></td>\n</tr>\n"
                                "<tr>\n<td>v1</td>\n</tr>\n"
                                "<tr>\n<td>gap</td>\n</tr>\n"
                                "<tr>\n<td>B1</td>\n</tr>\n"
                                "<tr>\n<td>b1</td>\n</tr>\n";
    const TextTable oneColumn = test::TableOf({{u"P1"}, {u"v1"}, {u"gap"}, {u"B1"}, {u"b1"}});
    EXPECT_EQ(HtmlTwoTablesBytes(oneColumn, 50, 50, 50), Page(allRows + "</table><br>" + kTable));
    // No rows before the separating row 0; no columns at all in the second table.
    EXPECT_EQ(HtmlTwoTablesBytes(oneColumn, 1, -3, -1),
              Page("</table><br>" + kTable + "<tr bgcolor=\"#BDD6EF\">\n</tr>\n<tr>\n</tr>\n" +
                   "<tr>\n</tr>\n<tr>\n</tr>\n"));
    // With no cells to reach, both tables are still opened, so the page keeps its form.
    EXPECT_EQ(HtmlTwoTablesBytes(TextTable(), 9, 2, 11), Page("</table><br>" + kTable));
}

TEST(SaveGridAsHtml, WritesBothPagesUnderTheNameWithItsExtension) {
    test::ScratchFolder folder;
    ASSERT_TRUE(SaveGridAsHtml(Blocks(), FromPath(folder / "export.HTML")));
    // The name already holds an extension in capital letters and keeps it, while the bare name
    // below gets .htm. The two saves therefore leave two files.
    EXPECT_EQ(test::ReadBytes(folder / "export.HTML"), HtmlBytes(Blocks()));
    ASSERT_TRUE(SaveGridAsHtmlTwoTables(Blocks(), FromPath(folder / "export"), 2, 2, 3));
    EXPECT_EQ(test::ReadBytes(folder / "export.htm"), HtmlTwoTablesBytes(Blocks(), 2, 2, 3));
    EXPECT_FALSE(SaveGridAsHtml(Blocks(), FromPath(folder / "missing" / "a")));
    EXPECT_FALSE(SaveGridAsHtmlTwoTables(Blocks(), FromPath(folder / "missing" / "a"), 2, 2, 3));
    // Counted after the failing saves, so it also shows that they made neither the missing folder
    // nor a stray file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

} // namespace
} // namespace tarvio
