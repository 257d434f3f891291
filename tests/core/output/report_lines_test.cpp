/*
 * Builds report lines piece by piece and compares the stored lines. Labels and columns are
 * appended to a line under construction, which enters the list only when it is flushed. Whole
 * lines and page breaks go straight into the list and discard what was under construction.
 */
#include "core/output/report_lines.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(ReportLines, PadsLabelsAndColumnsWithoutCuttingLongTexts) {
    struct Case {
        // A pointer to the member lets one table drive all three padding methods.
        void (ReportLines::*add)(std::u16string_view);
        Text text;
        Text line;
    } cases[] = {
        {&ReportLines::AddLabel, u"Pressure", u"Pressure" + Text(13, u' ') + u": "},
        {&ReportLines::AddLabel, Text(21, u'L'), Text(21, u'L') + u": "},
        {&ReportLines::AddLabel, Text(25, u'L'), Text(25, u'L') + u": "},
        {&ReportLines::AddLeftColumn, u"", Text(18, u' ')},
        {&ReportLines::AddLeftColumn, u"12.5 kPa", u"12.5 kPa" + Text(10, u' ')},
        {&ReportLines::AddLeftColumn, Text(20, u'x'), Text(20, u'x')},
        {&ReportLines::AddRightColumn, u"abc", Text(15, u' ') + u"abc"},
        {&ReportLines::AddRightColumn, Text(18, u'x'), Text(18, u'x')},
        {&ReportLines::AddRightColumn, Text(30, u'x'), Text(30, u'x')},
    };
    for (const Case& c : cases) {
        // A fresh report for each case keeps the pieces of one case out of the next.
        ReportLines report;
        (report.*c.add)(c.text);
        report.FlushReportLine();
        ASSERT_EQ(report.Lines().size(), 1u);
        EXPECT_EQ(report.Lines()[0], c.line) << ToUtf8(c.text);
    }
}

TEST(ReportLines, ComposesLinesInOrder) {
    ReportLines report;
    report.AddLabel(u"Flow");
    report.AddLeftColumn(u"1");
    report.AddRightColumn(u"2");
    report.FlushReportLine();
    // Nothing was added since the last flush, so this stores an empty line rather than nothing.
    report.FlushReportLine();
    report.AddReportLine(u"-----");
    const Text composed =
        u"Flow" + Text(17, u' ') + u": 1" + Text(17, u' ') + Text(17, u' ') + u"2";
    EXPECT_EQ(report.Lines(), (std::vector<Text>{composed, u"", u"-----"}));
}

TEST(ReportLines, WholeLinesAndPageBreaksDropTheLineUnderConstruction) {
    ReportLines report;
    report.AddLabel(u"lost");
    report.AddReportLine(u"kept");
    report.AddLeftColumn(u"lost too");
    report.AddPageBreak();
    report.FlushReportLine();
    // The first empty text comes from the page break, which adds a line after its form feed. The
    // second comes from flushing a line that the break had emptied.
    EXPECT_EQ(report.Lines(), (std::vector<Text>{u"kept", u"\f", u"", u""}));
    report.AddLabel(u"x");
    // Clear has to drop the started line as well as the stored ones, or "x" would appear in the
    // next flush.
    report.Clear();
    report.FlushReportLine();
    EXPECT_EQ(report.Lines(), (std::vector<Text>{u""}));
}

} // namespace
} // namespace tarvio
