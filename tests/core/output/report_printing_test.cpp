#include "core/output/recording_print_device.h"
#include "core/output/report_printing.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

using Calls = std::vector<std::string>;

struct LayoutCase {
    const char* name;
    int dpiX;
    int dpiY;
    int pageHeight;
    PrintMargins margins;
    PrintLayout layout;
};

class ReportPrintLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ReportPrintLayoutTest, TruncatesEveryMeasureTowardZero) {
    const LayoutCase& c = GetParam();
    const PrintLayout layout = ReportPrintLayout(c.dpiX, c.dpiY, c.pageHeight, c.margins);
    EXPECT_EQ(layout.lineStep, c.layout.lineStep);
    EXPECT_EQ(layout.fontSize, c.layout.fontSize);
    EXPECT_EQ(layout.topEdge, c.layout.topEdge);
    EXPECT_EQ(layout.leftEdge, c.layout.leftEdge);
}

// 600 dpi: 236.22 dots a centimetre; 300 dpi: 118.11.
INSTANTIATE_TEST_SUITE_P(
    Printers, ReportPrintLayoutTest,
    testing::Values(
        // usable 7000 - 50 * 23.622 = 5818.9; step 77.59; font 77 * 27.8 / 236.22 = 9.06;
        // top 590.55; left 295.28
        LayoutCase{"Equal600", 600, 600, 7000, {25, 25, 25}, {77, 9, 590, 295}},
        // vertical measures from 600, the left edge from 300: 118.11 * 2.5 * 0.5 = 147.64
        LayoutCase{"Mixed300x600", 300, 600, 7000, {25, 25, 25}, {77, 9, 590, 147}},
        // usable 3508 - 50 * 11.811 = 2917.4; step 38.9; font 38 * 27.8 / 118.11 = 8.94
        LayoutCase{"A4At300", 300, 300, 3508, {25, 25, 25}, {38, 8, 295, 147}},
        // top taken as 100 and left as 0: usable 7000 - 125 * 23.622 = 4047.2, step 53.96
        LayoutCase{"MarginsClamped", 600, 600, 7000, {-5, 500, 25}, {53, 6, 2362, 0}},
        // a page smaller than its margins still steps by 1 dot in a 1-point font
        LayoutCase{"TinyPage", 600, 600, 10, {100, 100, 100}, {1, 1, 2362, 1181}},
        // a device without a resolution is taken as one of 1 dpi
        LayoutCase{"NoResolution", 0, 0, 7000, {25, 25, 25}, {93, 6566, 0, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& test) { return test.param.name; });

TEST(PrintReportLines, PrintsEachLineOneStepLowerAndStartsAPageAtEachFormFeed) {
    test::RecordingPrintDevice device(600, 600, 7000);
    const std::vector<Text> lines = {u" ", u"Project", u"\f", u"", u"Branch", u"\f", u"", u"x"};
    ASSERT_TRUE(PrintReportLines(lines, PrintMargins{}, device));
    EXPECT_EQ(device.calls, (Calls{"font 9", "begin", "text 295 590  ", "text 295 667 Project",
                                   "page", "text 295 590 ", "text 295 667 Branch", "page",
                                   "text 295 590 ", "text 295 667 x", "end"}));
}

TEST(PrintReportLines, NoLinesMakeAnEmptyJob) {
    test::RecordingPrintDevice device(600, 600, 7000);
    ASSERT_TRUE(PrintReportLines({}, PrintMargins{}, device));
    EXPECT_EQ(device.calls, (Calls{"font 9", "begin", "end"}));
}

// A4 at 600 dpi: 297 mm are 7016 dots.
TEST(PrintReportLines, AnEightyLinePageFitsOnTheSheetBelowTheUsableHeight) {
    test::RecordingPrintDevice device(600, 600, 7016);
    const std::vector<Text> lines(80, u"line");
    ASSERT_TRUE(PrintReportLines(lines, PrintMargins{}, device));
    ASSERT_EQ(device.calls.size(), 83u);
    EXPECT_EQ(std::count(device.calls.begin(), device.calls.end(), "page"), 0);
    // usable 5834.9, step 77: the eightieth line at 590 + 79 * 77, past 590 + 5834.9
    EXPECT_EQ(device.calls[81], "text 295 6673 line");
}

TEST(PrintReportLines, ALineThatWouldLeaveTheSheetStartsANewPage) {
    // No margins: step trunc(1000 / 75) = 13; a line fits while y + 13 <= 1000, so y 0..975
    // hold 76 lines and the 77th goes to the top of a new page.
    test::RecordingPrintDevice device(600, 600, 1000);
    const std::vector<Text> lines(80, u"l");
    ASSERT_TRUE(PrintReportLines(lines, PrintMargins{0, 0, 0}, device));
    ASSERT_EQ(device.calls.size(), 84u);
    EXPECT_EQ(device.calls[77], "text 0 975 l");
    EXPECT_EQ(device.calls[78], "page");
    EXPECT_EQ(device.calls[79], "text 0 0 l");
    EXPECT_EQ(device.calls[82], "text 0 39 l");
}

TEST(PrintReportLines, APageTooSmallForOneLineStillPrintsOneLineAPage) {
    // A top margin of 100 mm puts the first line at 2362, below the page's 10 dots.
    test::RecordingPrintDevice device(600, 600, 10);
    ASSERT_TRUE(PrintReportLines({u"a", u"b"}, PrintMargins{0, 100, 0}, device));
    EXPECT_EQ(device.calls,
              (Calls{"font 1", "begin", "text 0 2362 a", "page", "text 0 2362 b", "end"}));
}

TEST(PrintReportLines, AFailureStopsPrintingAndEndsTheJob) {
    const std::vector<Text> lines = {u"a", u"b", u"\f", u"", u"c"};
    struct Case {
        const char* kind;
        int count;
        Calls calls;
    } cases[] = {
        {"begin", 1, {"font 9", "begin"}},
        {"text", 2, {"font 9", "begin", "text 295 590 a", "text 295 667 b", "end"}},
        {"page", 1, {"font 9", "begin", "text 295 590 a", "text 295 667 b", "page", "end"}},
        {"end",
         1,
         {"font 9", "begin", "text 295 590 a", "text 295 667 b", "page", "text 295 590 ",
          "text 295 667 c", "end"}},
    };
    for (const Case& c : cases) {
        test::RecordingPrintDevice device(600, 600, 7000);
        device.FailAt(c.kind, c.count);
        EXPECT_FALSE(PrintReportLines(lines, PrintMargins{}, device)) << c.kind;
        EXPECT_EQ(device.calls, c.calls) << c.kind;
    }
}

} // namespace
} // namespace tarvio
