/*
 * Checks the rules that turn a record into what the records window shows: chart title, table,
 * chart points and axis ranges. The window tests fill a RecordModel by hand, pass it through
 * MakeRecordsView and compare fields of the view. Pressures go in as Pa and come out in kPa, so
 * the expected numbers are a thousandth of the input. A left axis is the curve's range widened on
 * both sides by its span, or by a least span where the curve is flat.
 */
#include "core/records/chart_title.h"
#include "core/records/record_fixture.h"
#include "core/records/records_view.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(ChartTitle, CutsTrailingBlanksAndThinsEveryRunOfBlanks) {
    // A run of n blanks keeps half of them, rounded up: 2 become 1, 3 become 2, 5 become 3.
    // Leading blanks are thinned like the rest. A tab is not a blank here, so the blanks around it
    // are two runs of one.
    const struct {
        const char16_t* place;
        const char16_t* title;
    } cases[] = {
        {u"", u""},
        {u"Hall", u"Hall"},
        {u"  Hall  2  ", u" Hall 2"},
        {u"a b", u"a b"},
        {u"a  b", u"a b"},
        {u"a   b", u"a  b"},
        {u"a    b", u"a  b"},
        {u"a     b", u"a   b"},
        {u"a      b", u"a   b"},
        {u" a", u" a"},
        {u"a \t b", u"a \t b"},
        {u"Hall   ", u"Hall"},
        // All blanks: nothing is cut, the runs are still thinned.
        {u" ", u" "},
        {u"  ", u" "},
        {u"   ", u"  "},
        {u"    ", u"  "},
        {u"     ", u"   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartTitle(c.place), c.title) << "\"" << ToUtf8(c.place) << "\"";
}

class RecordsWindowRules : public test::RecordFixture {
protected:
    // A record of the given pressure, flow and temperature texts, dated 1.2.2024 from 10:00:00.
    static RecordModel Record(const std::vector<std::array<const char16_t*, 3>>& values,
                              int32_t options = kChannelPressure | kChannelFlow |
                                                kChannelTemperature) {
        RecordModel record;
        for (size_t i = 0; i < values.size(); ++i)
            record.RecordSet[i] = {u"1.2.2024", u"10:00:0" + test::Number(i), values[i][0],
                                   values[i][1], values[i][2]};
        record.RecordCount = static_cast<int32_t>(values.size());
        record.Options = options;
        return record;
    }
};

void ExpectBounds(const std::optional<AxisBounds>& bounds, double minimum, double maximum) {
    // Stops before an empty optional would be read. The ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_TRUE(bounds.has_value());
    EXPECT_NEAR(bounds->minimum, minimum, 1e-5);
    EXPECT_NEAR(bounds->maximum, maximum, 1e-5);
}

TEST_F(RecordsWindowRules, TableShowsEachSampleInTheUserUnits) {
    // The second sample shows how texts are read: a comma counts as a decimal separator, so 2500,5
    // Pa is 2.5005 kPa, shown as 2.5, while an empty or unreadable text counts as 0. The chart
    // points keep the unrounded value.
    const RecordsView view =
        MakeRecordsView(Record({{u"12345", u"250.4", u"21.36"}, {u"2500,5", u"", u"x"}}));
    ASSERT_EQ(view.table.size(), 3u);
    EXPECT_EQ(view.table[0], (RecordTableRow{u"Date", u"Time", u"Pressure [kPa]", u"Flow [l/h]",
                                             u"Temperature [°C]"}));
    EXPECT_EQ(view.table[1], (RecordTableRow{u"1.2.2024", u"10:00:00", u"12.3", u"250", u"21.4"}));
    EXPECT_EQ(view.table[2], (RecordTableRow{u"1.2.2024", u"10:00:01", u"2.5", u"0", u"0.0"}));
    EXPECT_EQ(view.pressure.axisTitle, u"Pressure [kPa]");
    EXPECT_EQ(view.flow.axisTitle, u"Flow [l/h]");
    EXPECT_EQ(view.temperature.axisTitle, u"Temperature [°C]");
    ASSERT_EQ(view.pressure.points.size(), 2u);
    EXPECT_EQ(view.pressure.points[1].x, 1);
    EXPECT_NEAR(view.pressure.points[1].y, 2.5005, 1e-5);
    EXPECT_EQ(view.pressure.points[1].label, u"1.2.2024 10:00:01");
    // The x value is the sample index, and the axis leaves half a step on each side: 0 to 1
    // becomes -0.5 to 1.5.
    ExpectBounds(view.bottom, -0.5, 1.5);
}

TEST_F(RecordsWindowRules, ChannelsWithoutTheirFlagStayEmpty) {
    const RecordsView view =
        MakeRecordsView(Record({{u"1000", u"500", u"20"}}, kChannelPressure | kChannelTemperature));
    EXPECT_EQ(view.table[1][3], u"");
    EXPECT_TRUE(view.flow.points.empty());
    // The axis of the start range 0 to 10 l/h, widened by its span.
    ExpectBounds(view.flow.left, -10, 20);
    // A view is worked out in the unit set at the time of the call: 10 l/h is 0.01 m3/h, so 0 to
    // 0.01 is widened by 0.01. The fixture puts the unit back.
    CurrentFlow.unit = 2; // m3/h
    ExpectBounds(MakeRecordsView(Record({{u"1000", u"500", u"20"}}, kChannelPressure)).flow.left,
                 -0.01, 0.02);
    EXPECT_TRUE(MakeRecordsView(Record({{u"1000", u"500", u"20"}}, 0)).pressure.points.empty());
}

TEST_F(RecordsWindowRules, LeftAxesKeepAVisibleBandAroundTheCurve) {
    // A flat 20000 Pa in kPa spans 1 kPa on each side.
    const RecordsView flat =
        MakeRecordsView(Record({{u"20000", u"", u"20.0"}, {u"20000", u"", u"21.0"}}));
    ExpectBounds(flat.pressure.left, 19, 21);
    // 20 to 21 °C is widened by the least span of 5 °C.
    ExpectBounds(flat.temperature.left, 15, 26);
    // A wide curve is widened by its own span.
    const RecordsView wide =
        MakeRecordsView(Record({{u"10000", u"100", u"10"}, {u"40000", u"400", u"50"}}));
    ExpectBounds(wide.pressure.left, -20, 70);
    ExpectBounds(wide.flow.left, -200, 700);
    ExpectBounds(wide.temperature.left, -30, 90);
}

TEST_F(RecordsWindowRules, ValuesOutOfRangeShowDashesAndLeaveAGap) {
    const RecordsView view = MakeRecordsView(
        Record({{u"1000", u"1", u"20"}, {u"2000001", u"-5", u"151"}, {u"3000", u"3", u"22"}}));
    EXPECT_EQ(view.table[2],
              (RecordTableRow{u"1.2.2024", u"10:00:01", u"-----", u"-----", u"-----"}));
    // The middle sample is left out of the curves but keeps its place: the next point is at x = 2,
    // not 1, and the bottom axis still covers three samples. The pressure axis takes in only 1 and
    // 3 kPa, widened by 2.
    for (const RecordChart* chart : {&view.pressure, &view.flow, &view.temperature}) {
        ASSERT_EQ(chart->points.size(), 2u) << ToUtf8(chart->axisTitle);
        EXPECT_EQ(chart->points[0].x, 0);
        EXPECT_EQ(chart->points[1].x, 2);
    }
    ExpectBounds(view.pressure.left, -1, 5);
    ExpectBounds(view.bottom, -0.5, 2.5);
}

TEST_F(RecordsWindowRules, RecordWithoutSamplesKeepsTheAxes) {
    const RecordsView view = MakeRecordsView(RecordModel{});
    ASSERT_EQ(view.table.size(), 2u);
    EXPECT_EQ(view.table[1], RecordTableRow{});
    EXPECT_TRUE(view.pressure.points.empty() && view.flow.points.empty() &&
                view.temperature.points.empty());
    // Without samples there is no range to work out, so the bounds stay unset instead of becoming
    // 0 to 0.
    EXPECT_FALSE(view.pressure.left || view.flow.left || view.temperature.left || view.bottom);
}

TEST_F(RecordsWindowRules, SecondSeriesFollowsWithItsOwnTimes) {
    RecordModel record = Record({{u"1000", u"100", u"20"}, {u"2000", u"200", u"21"}});
    // A date given in the second series is not shown: its cell stays empty and the point's label
    // is the time alone. The x values run on, 2 and 3 here, and both series share one flow range,
    // 100 to 900 widened by 800.
    record.RecordSet2[0] = {u"ignored", u"11:30:00", u"9000", u"900", u"30"};
    record.RecordSet2[1] = {u"", u"11:30:01", u"8000", u"800", u"31"};
    record.RecordCount2 = 2;
    const RecordsView view = MakeRecordsView(record);
    EXPECT_TRUE(view.showsSecondSeries);
    ASSERT_EQ(view.table.size(), 5u);
    EXPECT_EQ(view.table[3], (RecordTableRow{u"", u"11:30:00", u"9.0", u"900", u"30.0"}));
    ASSERT_EQ(view.flow.points.size(), 4u);
    EXPECT_EQ(view.flow.points[3].x, 3);
    EXPECT_EQ(view.flow.points[3].label, u"11:30:01");
    ExpectBounds(view.flow.left, -700, 1700);
    ExpectBounds(view.bottom, -0.5, 3.5);

    // Without samples of its own the first series leaves no empty row before the second.
    record.RecordCount = 0;
    // The first two samples are still in RecordSet; the count alone hides them, and the bottom
    // axis then covers just the two samples of the second series.
    const RecordsView onlySecond = MakeRecordsView(record);
    ASSERT_EQ(onlySecond.table.size(), 3u);
    EXPECT_EQ(onlySecond.table[1][1], u"11:30:00");
    ExpectBounds(onlySecond.bottom, -0.5, 1.5);
    EXPECT_FALSE(MakeRecordsView(Record({{u"1", u"1", u"1"}})).showsSecondSeries);
}

TEST_F(RecordsWindowRules, FieldsAndTitle) {
    RecordModel record;
    record.RecordTexts.Place = u"  Hall  2  ";
    // Exactly -1 is shown as words, while -1.5 is shown as it stands. Title and presetting are
    // filled even though the record has no samples.
    record.RecordTexts.PresettingText = u"-1";
    const RecordsView view = MakeRecordsView(record);
    EXPECT_EQ(view.title, u" Hall 2");
    EXPECT_EQ(view.presetting, u"No presetting");
    record.RecordTexts.PresettingText = u"-1.5";
    EXPECT_EQ(MakeRecordsView(record).presetting, u"-1.5");
}

} // namespace
} // namespace tarvio
