/*
 * Exports a small fixture project as a table and compares it with literal cells, then writes the
 * same table to disk in three formats and compares the bytes with those of the format writers.
 * School supplies the project and RowsOf turns the table into nested rows that can be compared as
 * a whole. Each test creates its units object, and German where needed, before it builds the
 * table, because the cells hold finished text in those units and that language. CellKinds reads
 * the saved workbook back to tell numeric cells from text cells.
 */
#include "core/output/csv_writer.h"
#include "core/output/german.h"
#include "core/output/html_writer.h"
#include "core/output/process_values.h"
#include "core/output/project_export.h"
#include "core/output/xls_writer.h"
#include "support/test_folders.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace tarvio {
namespace {

using Rows = std::vector<std::vector<Text>>;

// TextTable addresses a cell by column first and row second, while the result is indexed by row
// first. Every row gets the table's full column count, so expected rows must spell out their empty
// trailing cells too.
Rows RowsOf(const TextTable& table) {
    Rows rows(static_cast<size_t>(table.RowCount()));
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column)
            rows[static_cast<size_t>(row)].push_back(table.Cell(column, row));
    return rows;
}

// Slot 0 of Branches holds the common valve and the branches start at slot 1, so Branch_Count is 2
// although three slots are filled. The fields are chosen to reach the special texts: a presetting
// that is none, one that is not set, a pressure out of range, a flow not computed, a state without
// text and a name that needs escaping in HTML.
TProject School() {
    TProject project;
    project.Name = u"School";
    project.State = 2;
    project.Input_Pressure = 12500;
    project.Use_Main_Valve = true;
    TBranch& common = project.Branches[0];
    common.Manufacturer = u"Kordal";
    common.Valve = u"DN15_20.xml";
    common.Init_Presetting = 2.5;
    common.Presetting = kNoPresetting;
    common.Date = u"01.02.2024";
    TBranch& riser = project.Branches[1];
    riser.Name = u"Riser 1";
    riser.State = 1;
    riser.Manufacturer = u"Kordal";
    riser.Valve = u"V\u010Cx_1.xml";
    riser.Pressure = 12500;
    riser.Close_Pressure = 2500000; // out of range
    riser.Request_Flow = 1000;
    riser.Flow = -1000; // not computed
    riser.Init_Presetting = kPresettingNotSet;
    riser.Presetting = 3;
    riser.Date = u"03.04.2024";
    TBranch& second = project.Branches[2];
    second.Name = u"Riser <2>";
    second.State = 5; // a state without text
    second.Init_Presetting = kNoPresetting;
    project.Branch_Count = 2;
    return project;
}

// Twelve cells are the width of the branch heading row, the widest in the table. The project block
// has nine columns of its own and is filled up to the same width.
const std::vector<Text> kEmptyRow(12);

// Both rows of the project block come first, then an empty row, then the branch headings and a row
// for each branch. 12500 shows as 12.5 in kPa, file names lose their extension and have the
// underscore turned into a slash, and a value that can't be shown becomes five dashes. Kordal
// stands in the project row only because the common valve is in use.
TEST(ProjectExportTable, LaysOutTheProjectBlockAGapAndABranchRowEach) {
    const test::ProcessValues values(2, 5); // kPa, l/h
    const Rows expected = {
        {u"Project name", u"Project state", u"Date of acquisition", u"Input pressure [kPa]",
         u"Common valve", u"Manufacturer", u"Type", u"Initial presetting", u"Presetting", u"", u"",
         u""},
        {u"School", u"Balanced project", u"01.02.2024", u"12.5", u"Yes", u"Kordal", u"DN15/20",
         u"2.50", u"None", u"", u"", u""},
        kEmptyRow,
        {u"Branch name", u"Branch state", u"Manufacturer", u"Type",
         u"Differential pressure across valve [kPa]", u"Disposal pressure [kPa]",
         u"Initial flow [l/h]", u"Requested flow [l/h]", u"Flow [l/h]", u"Initial presetting",
         u"Presetting", u"Date of acquisition"},
        {u"Riser 1", u"Measured branch", u"Kordal", u"V\u010Cx/1", u"12.5", u"-----", u"0", u"1000",
         u"-----", u"", u"3.00", u"03.04.2024"},
        {u"Riser <2>", u"", u"", u"", u"0.0", u"0.0", u"0", u"0", u"0", u"None", u"", u""},
    };
    EXPECT_EQ(RowsOf(ProjectExportTable(School())), expected);
}

// The branch slots stay filled here, so Branch_Count alone decides what is exported. Turning the
// common valve off empties its four cells but keeps the acquisition date, which is stored in the
// same slot.
TEST(ProjectExportTable, WithoutBranchesOrCommonValve) {
    const test::ProcessValues values;
    TProject project = School();
    project.Branch_Count = 0;
    project.Use_Main_Valve = false;
    const Rows rows = RowsOf(ProjectExportTable(project));
    // Two project rows, the gap and the branch headings remain. The assertion has to stop the test
    // on a smaller table, since the rows are indexed right after it.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (std::vector<Text>{u"School", u"Balanced project", u"01.02.2024", u"12.5",
                                          u"No", u"", u"", u"", u"", u"", u"", u""}));
    EXPECT_EQ(rows[2], kEmptyRow);
    EXPECT_EQ(rows[3][0], u"Branch name");
}

// The same stored numbers give other texts: 12500 is 0.125 bar and 1000 l/h is 1.0 m3/h. The unit
// in a heading has to change together with the values below it.
TEST(ProjectExportTable, HeadingsAndValuesFollowTheUnitsAndTheLanguage) {
    const test::ProcessValues values(5, 2); // bar, m3/h
    const test::German german;
    const TextTable table = ProjectExportTable(School());
    EXPECT_EQ(table.Cell(3, 0), u"Eingangsdruck [bar]");
    EXPECT_EQ(table.Cell(3, 1), u"0.125");
    EXPECT_EQ(table.Cell(4, 1), u"Ja");
    EXPECT_EQ(table.Cell(0, 3), u"Strangname");
    EXPECT_EQ(table.Cell(7, 3), u"Sollvolumenstrom [m3/h]");
    EXPECT_EQ(table.Cell(7, 4), u"1.0");
}

// A valve given by its Kv carries the caption inside the cell, because the column heading is
// shared with branches that have an ordinary presetting. Cell (8, 1) belongs to the common valve,
// row 4 to the first branch and row 5 to the second.
TEST(ProjectExportTable, CaptionsTheKvOfAValveGivenByItsKvInItsCell) {
    const test::ProcessValues values(2, 5);
    TProject project = School();
    project.Branches[0].Presetting = 3.5;
    project.Branches[0].KvInPresetting = true;
    project.Branches[1].Presetting = 2.5;
    project.Branches[1].KvInPresetting = true;
    project.Branches[2].Presetting = kPresettingNotSet;
    project.Branches[2].KvInPresetting = true;
    struct Case {
        bool german;
        const char16_t* common;
        const char16_t* branch;
    };
    for (const Case& c : {Case{false, u"Kv [m3/h]: 3.50", u"Kv [m3/h]: 2.50"},
                          Case{true, u"Kv-Wert [m3/h]: 3.50", u"Kv-Wert [m3/h]: 2.50"}}) {
        // The optional is destroyed at the end of each pass, so German is active only in the pass
        // that asks for it.
        std::optional<test::German> language;
        if (c.german)
            language.emplace();
        const TextTable table = ProjectExportTable(project);
        EXPECT_EQ(table.Cell(8, 1), c.common);
        EXPECT_EQ(table.Cell(10, 4), c.branch);
        EXPECT_EQ(table.Cell(9, 4), u"");  // the initial presetting as it is
        EXPECT_EQ(table.Cell(10, 5), u""); // a Kv not set has nothing to caption
        // The comparison table is built inside the loop so that its heading is in the same
        // language as the one under test.
        EXPECT_EQ(table.Cell(10, 3), ProjectExportTable(School()).Cell(10, 3));
    }
}

// The record number and the cell column of every cell record of row `row`.
std::map<int, uint16_t> CellKinds(const std::string& xls, int row) {
    std::map<int, uint16_t> kinds;
    // Reads two bytes, low byte first. The casts to unsigned char keep bytes from 0x80 up from
    // being sign-extended into the high half.
    auto word = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<unsigned char>(xls[at]) |
                                     static_cast<unsigned char>(xls[at + 1]) << 8);
    };
    // A record is a two-byte number, a two-byte body length and the body, so the next one starts 4
    // bytes plus that length further on.
    for (size_t at = 0; at + 4 <= xls.size(); at += 4 + word(at + 2)) {
        const uint16_t record = word(at);
        // The record number is tested first because only in a cell record do the body's first two
        // words give the row and the column.
        if ((record == 0x0203 || record == 0x0204) && word(at + 4) == row)
            kinds[word(at + 6)] = record;
    }
    return kinds;
}

// A name without an extension gets that of the format, while p.html is kept as it is. Comparing
// with the writers' own bytes shows that saving adds nothing to them.
TEST(SaveProjectExport, WritesEachFormatAsTheFileMenuDoes) {
    const test::ProcessValues values(2, 5);
    test::ScratchFolder folder;
    const TextTable table = ProjectExportTable(School());

    ASSERT_TRUE(SaveProjectExport(table, FromPath(folder / "p"), ExportFormat::Xls));
    const std::string xls = test::ReadBytes(folder / "p.xls");
    EXPECT_EQ(xls, XlsBytes(table));
    const auto kinds = CellKinds(xls, 4);
    // Row 4 is the first branch, and even its empty initial presetting in column 9 has a record,
    // which makes twelve.
    ASSERT_EQ(kinds.size(), 12u);
    EXPECT_EQ(kinds.at(4), 0x0203);  // 12.5
    EXPECT_EQ(kinds.at(5), 0x0204);  // -----
    EXPECT_EQ(kinds.at(7), 0x0203);  // 1000
    EXPECT_EQ(kinds.at(10), 0x0203); // 3.00
    EXPECT_EQ(kinds.at(11), 0x0204); // the date

    ASSERT_TRUE(SaveProjectExport(table, FromPath(folder / "p"), ExportFormat::Csv));
    EXPECT_EQ(test::ReadBytes(folder / "p.csv"), CsvBytes(table));

    ASSERT_TRUE(SaveProjectExport(table, FromPath(folder / "p.html"), ExportFormat::Html));
    const std::string html = test::ReadBytes(folder / "p.html");
    // The project block fills 9 columns and 2 rows. Eleven branch columns leave out the twelfth,
    // the acquisition date, which the next check confirms.
    EXPECT_EQ(html, HtmlTwoTablesBytes(table, 9, 2, 11));
    EXPECT_EQ(html.find(test::Utf16Le("03.04.2024", false)), std::string::npos);
    EXPECT_NE(html.find(test::Utf16Le("<td>Riser &lt;2&gt;</td>", false)), std::string::npos);

    // The folder "no" isn't there, so the file can't be created and the call has to report this by
    // returning false.
    EXPECT_FALSE(SaveProjectExport(table, FromPath(folder / "no" / "p"), ExportFormat::Html));
}

} // namespace
} // namespace tarvio
