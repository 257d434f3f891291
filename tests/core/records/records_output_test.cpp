/*
 * Checks how a record becomes a table for export and a paged report for print. A test builds a
 * RecordModel, MakeRecordsView turns it into a view in the user's units, and RecordsTable or
 * RecordsReport lays that view out. The expected pages come from the fixture's own head and row
 * builders and are compared character by character. Those strings hold only under the English
 * texts and the units that RecordFixture sets.
 */
#include "core/records/record_fixture.h"
#include "core/records/records_output.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

class RecordsOutput : public test::RecordFixture {
protected:
    // A record of `count` samples of pressures in whole kPa, and two of a second series.
    static RecordModel Record(int count) {
        // Sample i holds 1000 * (i + 1) Pa, so row n shows n.0 in kPa and each row can be told by
        // its pressure. Only the pressure flag is set, which leaves the flow and temperature cells
        // empty.
        RecordModel record;
        for (int i = 0; i < count; ++i)
            record.RecordSet[static_cast<size_t>(i)] = {u"1.2.2024", u"10:" + test::Number(i),
                                                        test::Number(1000 * (i + 1)), u"", u""};
        record.RecordCount = count;
        record.RecordSet2[0] = {u"", u"11:00", u"500", u"", u""};
        record.RecordSet2[1] = {u"", u"11:01", u"600", u"", u""};
        record.RecordCount2 = 2;
        record.Options = kChannelPressure;
        record.RecordTexts.Place = u"Riser 2";
        record.RecordTexts.Description = u"Night";
        record.RecordTexts.ValveMaker = u"Brennvik";
        record.RecordTexts.ValveName = u"BV-S DN15";
        record.RecordTexts.PresettingText = u"3.5";
        return record;
    }

    // Pads on the left to a column of 18. "Temperature [°C]" has 16 characters but 17 bytes in
    // UTF-8, so it gets two blanks, not one. The min keeps the unsigned subtraction from wrapping
    // round on a longer cell.
    static std::string Right(const std::string& text) {
        // Widths count characters, not bytes.
        return std::string(18 - std::min<size_t>(18, FromUtf8(text).size()), ' ') + text;
    }
    static std::string Row(const std::vector<std::string>& cells) {
        std::string line;
        for (const std::string& cell : cells)
            line += Right(cell);
        return line;
    }
    // The page head as printed, page number given.
    static std::vector<std::string> Head(int page) {
        // Five columns of 18 make the 90 dashes. The title line has the same width: 7 letters and
        // 11 blanks, three blank columns, then the page text filled up to 18.
        const std::string rule(90, '-');
        const std::string pageText = "Page " + std::to_string(page);
        return {"Records" + std::string(11 + 3 * 18, ' ') + pageText +
                    std::string(18 - pageText.size(), ' '),
                rule,
                "Place                : Riser 2           ",
                "Description          : Night             ",
                "Valve                : Brennvik          ",
                "Type                 : BV-S DN15         ",
                "Preset               : 3.5               ",
                rule,
                Row({"Date", "Time", "Pressure [kPa]", "Flow [l/h]", "Temperature [°C]"}),
                rule};
    }
    static std::vector<std::string> Lines(const ReportLines& report) {
        std::vector<std::string> lines;
        for (const Text& line : report.Lines())
            lines.push_back(ToUtf8(line));
        return lines;
    }
};

TEST_F(RecordsOutput, TheTableHoldsTheHeadingAndBothSeries) {
    const RecordModel record = Record(3);
    const TextTable table = RecordsTable(MakeRecordsView(record));
    ASSERT_EQ(table.ColumnCount(), 5);
    // One heading row, three samples and two of the second series. Cell takes the column first, so
    // Cell(2, 3) is the third sample's 3000 Pa, shown as 3.0.
    ASSERT_EQ(table.RowCount(), 6);
    EXPECT_EQ(table.Cell(2, 0), u"Pressure [kPa]");
    EXPECT_EQ(table.Cell(1, 1), u"10:0");
    EXPECT_EQ(table.Cell(2, 3), u"3.0");
    EXPECT_EQ(table.Cell(1, 5), u"11:01");
    EXPECT_EQ(table.Cell(2, 5), u"0.6");
}

TEST_F(RecordsOutput, SixtyRowsFillTheFirstPageAndTheSecondSeriesIsNotPrinted) {
    // The counts lie around the page breaks: 60 rows still fit the first page, row 61 opens the
    // second, which takes 61 rows, and row 122 opens the third. With 0 the head is still printed.
    for (const int count : {0, 60, 61, 122}) {
        const RecordModel record = Record(count);
        const std::vector<std::string> lines =
            Lines(RecordsReport(MakeRecordsView(record), record.RecordTexts, count));
        std::vector<std::string> expected = {" "};
        int page = 1;
        for (const std::string& line : Head(page))
            expected.push_back(line);
        for (int row = 1; row <= count; ++row) {
            if (row % 61 == 0) {
                expected.push_back("\f");
                expected.push_back("");
                for (const std::string& line : Head(++page))
                    expected.push_back(line);
            }
            expected.push_back(Row(
                {"1.2.2024", "10:" + std::to_string(row - 1), std::to_string(row) + ".0", "", ""}));
        }
        EXPECT_EQ(lines, expected) << count;
        EXPECT_EQ(page, count < 61 ? 1 : count < 122 ? 2 : 3);
    }
}

TEST_F(RecordsOutput, AViewOfNoRecordPrintsItsPageHeadAndExportsItsEmptyRows) {
    // What the records window holds before it has read a record.
    const RecordsView none;
    const TextTable table = RecordsTable(none);
    ASSERT_EQ(table.ColumnCount(), 5);
    // The heading row is empty here too, so the report prints 90 blanks where the column titles
    // would stand.
    ASSERT_EQ(table.RowCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(table.Cell(column, row), u"") << column << " " << row;

    const std::string rule(90, '-');
    const std::string empty(18, ' ');
    const std::vector<std::string> expected = {" ",
                                               "Records" + std::string(11 + 3 * 18, ' ') +
                                                   "Page 1" + std::string(12, ' '),
                                               rule,
                                               "Place                : " + empty,
                                               "Description          : " + empty,
                                               "Valve                : " + empty,
                                               "Type                 : " + empty,
                                               "Preset               : " + empty,
                                               rule,
                                               std::string(90, ' '),
                                               rule};
    EXPECT_EQ(Lines(RecordsReport(none, TZaznam{}, 0)), expected);
}

} // namespace
} // namespace tarvio
