/*
 * Checks how saved quick records become what their window shows: the deviance of one record, the
 * rows of the table and the bars of the three charts. The tests fill a QuickRecords value by hand
 * and pass it to the view functions, which return plain data that can be compared without a
 * window. Units, decimal separator and the current valve are shared state outside the records, so
 * a test that depends on a particular unit or separator sets it before calling the view. Texts are
 * compared exactly, computed bar heights mostly within a small tolerance.
 */
#include "core/quickrecords/quick_record_fixture.h"
#include "core/quickrecords/quick_records_view.h"
#include "core/valves/process_valves.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TQRecords Reading(double flow, double requested) {
    TQRecords record;
    record.Flow = flow;
    record.Requested_Flow = requested;
    return record;
}

class QuickRecordsWindowRules : public test::QuickRecordFixture {
protected:
    // The view reads as many entries as QuickRecordCount says, so the count has to match the slots
    // filled here. The list must fit into QuickRecordSet, as the copy does no check of its own.
    QuickRecords Records(const std::vector<TQRecords>& list) {
        QuickRecords records;
        for (size_t i = 0; i < list.size(); ++i)
            records.QuickRecordSet[i] = list[i];
        records.QuickRecordCount = static_cast<int32_t>(list.size());
        return records;
    }
};

TEST_F(QuickRecordsWindowRules, DevianceIsTheFlowInPercentOfTheRequestedFlow) {
    // A requested flow of 0 has no percentage and shows a hyphen, while a negative one gives a
    // deviance of 0 that is still written as a number. Both give the same numeric result, so only
    // the text tells them apart.
    const struct {
        double flow;
        double requested;
        char separator;
        double deviance;
        const char16_t* text;
    } cases[] = {
        {450, 500, '.', 90, u"90.00"},
        {450, 500, ',', 90, u"90,00"},
        {450, 0, '.', 0, u"-"},
        {450, -100, '.', 0, u"0.00"},
        {0, 500, '.', 0, u"0.00"},
        {1, 3, '.', 100.0 / 3, u"33.33"},
        {2, 3, '.', 200.0 / 3, u"66.67"},
        {1, 8, '.', 12.5, u"12.50"},
        // Halves away from zero, on the value rounded to ten digits first.
        {0.125, 100, '.', 0.125, u"0.13"},
        {1.005, 1, '.', 100.5, u"100.50"},
        {1e9, 0.001, '.', 1e14, u"100000000000000.00"},
    };
    for (const auto& c : cases) {
        SetCurrentLocale(UserLocale{static_cast<char16_t>(c.separator)});
        const TQRecords record = Reading(c.flow, c.requested);
        EXPECT_NEAR(Deviance(record), c.deviance, 1e-9) << c.flow << " / " << c.requested;
        EXPECT_EQ(DevianceText(record), c.text) << c.flow << " / " << c.requested;
    }
}

TEST_F(QuickRecordsWindowRules, TableShowsEachRecordInTheUserUnits) {
    TQRecords record = Reading(450, 500);
    record.Description = u"Riser 1";
    record.Pressure = 12345;
    record.Manufacturer = u"Brennvik";
    // In the shown valve type the underscore becomes a slash, the # an inch mark, and the
    // extension is dropped: BV-L 1/2".
    record.Valve_File = u"BV-L 1_2#.xml";
    // An initial presetting of -1 shows as "None", whereas the -1000 of the second record leaves
    // its cell empty.
    record.Init_Presetting = -1;
    record.Presetting = 2.5;
    record.Date = u"1.2.2024";
    record.Time = u"10:11:12";
    // The flow of -1 and the pressure of 2000001 count as out of range and show dashes. The
    // requested flow of 0 is an ordinary value and shows as 0, though it turns the deviance into a
    // hyphen.
    TQRecords outOfRange = Reading(-1, 0);
    outOfRange.Pressure = 2000001;
    outOfRange.Init_Presetting = -1000;
    outOfRange.Presetting = -1000;
    // Building the table needs a valve name for each row, so this marker would reveal a table that
    // worked through the shared valve.
    CurrentValve.Valve = u"kept.xml";

    const std::vector<QuickRecordRow> table = QuickRecordTable(Records({record, outOfRange}));
    // The heading is a row of its own, so two records give three rows, and no records still give
    // one.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], (QuickRecordRow{u"Index", u"Description", u"Pressure [kPa]", u"Flow [l/h]",
                                        u"Requested flow [l/h]", u"Deviance [%]", u"Manufacturer",
                                        u"Valve type", u"Initial presetting", u"Presetting",
                                        u"Date", u"Time"}));
    EXPECT_EQ(table[1],
              (QuickRecordRow{u"1", u"Riser 1", u"12.3", u"450", u"500", u"90.00", u"Brennvik",
                              u"BV-L 1/2\"", u"None", u"2.50", u"1.2.2024", u"10:11:12"}));
    EXPECT_EQ(table[2], (QuickRecordRow{u"2", u"", u"-----", u"-----", u"0", u"-", u"", u"", u"",
                                        u"", u"", u""}));
    EXPECT_EQ(CurrentValve.Valve, u"kept.xml") << "the shared valve is left alone";
    CurrentValve.Valve.clear();

    EXPECT_EQ(QuickRecordTable(Records({})).size(), 1u);
}

TEST_F(QuickRecordsWindowRules, BarsAreTheValuesInTheShownUnit) {
    // With m3/min an ordinary flow is a small number, but never a bar of 0.
    CurrentFlow.unit = 1;
    // Unit 0 is Pa here, so the pressure bars equal the stored numbers, while the flow bars are
    // divided by 60 * 1000: 450 l/h becomes 0.0075 m3/min.
    CurrentPressure.unit = 0;
    TQRecords first = Reading(450, 500);
    first.Pressure = 12345;
    first.Description = u"same";
    // An out of range record keeps its place with bars of 0, so bars and labels stay matched by
    // index. Its label repeats the first one, which must not merge the two.
    TQRecords second = Reading(-1, 0);
    second.Pressure = -200001;
    second.Description = u"same";
    TQRecords third = Reading(600, 500);
    third.Pressure = 5000;
    const QuickRecordCharts charts = MakeQuickRecordCharts(Records({first, second, third}));

    ASSERT_EQ(charts.flow.values.size(), 3u);
    EXPECT_NEAR(charts.flow.values[0], 450.0 / 60000, 1e-9);
    EXPECT_EQ(charts.flow.values[1], 0) << "out of range";
    EXPECT_NEAR(charts.flow.values[2], 0.01, 1e-9);
    EXPECT_EQ(charts.deviance.values, (std::vector<double>{90, 0, 120}));
    EXPECT_EQ(charts.pressure.values, (std::vector<double>{12345, 0, 5000}));
    EXPECT_EQ(charts.labels, (std::vector<Text>{u"same", u"same", u""}));
    EXPECT_EQ(charts.flow.axisTitle, u"Flow [m3/min]");
    EXPECT_EQ(charts.deviance.axisTitle, u"Flow deviance [%]");
    EXPECT_EQ(charts.pressure.axisTitle, u"Pressure [Pa]");
    // Bars stand at 0, 1 and 2, and half a step on either side gives each its full width: -0.5 to
    // 2.5.
    EXPECT_EQ(charts.bottom, (AxisBounds{-0.5, 2.5}));
    EXPECT_EQ(charts.deviance.left, (AxisBounds{0, 120}));
    EXPECT_EQ(charts.pressure.left, (AxisBounds{0, 12345}));
}

// A negative bar moves the lower end and leaves 0 as the upper end: -5000 Pa shows as -5 kPa on an
// axis from -5 to 0. Without bars the axes still need some width, hence 0 to 1 and -0.5 to 0.5.
TEST_F(QuickRecordsWindowRules, BarAxesHoldZeroAndEveryBar) {
    TQRecords below;
    below.Pressure = -5000;
    const AxisBounds left = MakeQuickRecordCharts(Records({below})).pressure.left;
    EXPECT_NEAR(left.minimum, -5, 1e-6);
    EXPECT_EQ(left.maximum, 0);
    const QuickRecordCharts none = MakeQuickRecordCharts(Records({}));
    EXPECT_TRUE(none.labels.empty() && none.flow.values.empty());
    EXPECT_EQ(none.flow.left, (AxisBounds{0, 1}));
    EXPECT_EQ(none.bottom, (AxisBounds{-0.5, 0.5}));
}

} // namespace
} // namespace tarvio
