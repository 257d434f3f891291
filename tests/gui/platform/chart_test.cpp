/*
 * Checks a chart on its own: the labels kept for points and bars, the step of the bottom axis, the
 * reading in the tool tip, and the number of ticks laid out as the ranges change. The tests give a
 * chart its data and axes, let pending events run where the plot's size matters, and then compare
 * what its getters or the tool tip say. TickWatch serves the last test, where it also catches
 * layouts that happen in the middle of a change and are gone by the time the chart can be asked.
 */
#include "gui/platform/chart.h"
#include "support/chart_gestures.h"
#include "support/qt_application.h"

#include <QCoreApplication>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tarvio::gui {
namespace {

class ChartTest : public testing::Test {
protected:
    // A widget cannot be made without the application object, and each test makes its charts
    // itself.
    void SetUp() override { tarvio::test::EnsureApplication(); }
};

TEST_F(ChartTest, LinePointsKeepTheirLabelsAndTheStepKeepsLabelsApart) {
    Chart chart(Chart::Kind::Line, Qt::blue);
    chart.resize(800, 400);
    chart.show();
    std::vector<ChartPoint> points;
    for (int i = 0; i < 3500; ++i)
        if (i != 7) // a value not drawn leaves a gap
            points.push_back(
                {double(i), double(i % 17), u"7.3.2014 10:00:" + Text(1, u'0' + i % 10)});
    chart.SetPoints(points);
    chart.SetBottomAxis({-0.5, 3499.5});
    chart.SetLeftAxis({-5, 25});
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.PointCount(), 3499);
    // Labels go by the place on the sample axis and not by the order of the points: after the gap,
    // the point at 8 is the eighth in the list, with index 7.
    EXPECT_EQ(chart.LabelAt(8), u"7.3.2014 10:00:8");
    EXPECT_EQ(chart.LabelAt(7), u"");
    EXPECT_EQ(chart.LabelAt(3600), u"");
    const double step = chart.BottomIncrement();
    // The bottom axis spans 3500 units, from -0.5 to 3499.5, so this is the width of one sample.
    const double pixelsPerUnit = chart.chart()->plotArea().width() / 3500;
    EXPECT_GT(step, 1);
    EXPECT_GE(step * pixelsPerUnit, 60); // a date and time are wider than that
    // The upper bound keeps the labels from getting needlessly sparse. With a plot of 700 pixels a
    // sample takes 0.2, so the step must be at least 300 and below 3000.
    EXPECT_LT(step / 2 * pixelsPerUnit, 300);
    // Zoomed in, the labels come closer together in units.
    chart.ZoomPercent(400);
    QCoreApplication::processEvents();
    EXPECT_LT(chart.BottomIncrement(), step);
    chart.UndoZoom();
    QCoreApplication::processEvents();
    // Exactly the same step, so nothing of the zoom is left in the choice of step.
    EXPECT_EQ(chart.BottomIncrement(), step);
    chart.ClearSeries();
    EXPECT_EQ(chart.PointCount(), 0);
    EXPECT_EQ(chart.LabelAt(8), u"");
}

TEST_F(ChartTest, BeforeItIsShownTheBottomAxisTakesAFewTicks) {
    Chart chart(Chart::Kind::Line, Qt::blue);
    chart.SetBottomAxis({-0.5, 3499.5});
    // No plot has been laid out to measure labels against, so the step only has to keep the range
    // to about 100 intervals: at least 35 for 3500 units.
    EXPECT_GE(chart.BottomIncrement(), 3500 / 100);
    chart.SetBottomAxis({-0.5, 4.5});
    // Five samples get a label each. A smaller step would put ticks between samples.
    EXPECT_EQ(chart.BottomIncrement(), 1);
}

TEST_F(ChartTest, BarsKeepEveryLabelRepeatedOrEmpty) {
    Chart chart(Chart::Kind::Bar, Qt::darkCyan);
    // The same text twice and an empty one: labels found by their text instead of their place
    // would run together here.
    const std::vector<Text> labels = {u"Riser", u"", u"Riser", u"Boiler"};
    chart.SetBars({1.5, 0, 2.5, 4}, labels);
    chart.SetBottomAxis({-0.5, 3.5});
    chart.SetLeftAxis({0, 5});
    EXPECT_EQ(chart.PointCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chart.LabelAt(i), labels[static_cast<size_t>(i)]) << i;
    chart.SetBars({7}, {u"One"});
    // New bars replace the old ones, so the count is 1 and not 5.
    EXPECT_EQ(chart.PointCount(), 1);
    EXPECT_EQ(chart.LabelAt(1), u"");
    chart.SetTitleLines({u"Flow", u"  two  blanks"});
    EXPECT_EQ(chart.TitleLines().size(), 2u);
    // The two leading and the two inner blanks are each kept as a fixed one, because the title is
    // rich text, where runs of plain blanks shrink to one.
    EXPECT_EQ(chart.chart()->title().count("&nbsp;"), 4);
}

TEST_F(ChartTest, ThePointerShowsTheNearestReadingInTheChartsUnit) {
    Chart line(Chart::Kind::Line, Qt::red);
    line.resize(600, 300);
    line.show();
    line.SetPoints({{0, 1, u"10:00:00"}, {1, 2.25, u"10:00:01"}, {3, 2, u"10:00:03"}});
    // The unit and the number of decimals. 2.25 lies exactly halfway and is expected as 2.3, and 1
    // keeps its decimal as 1.0.
    line.SetValueFormat({u"kPa", 1});
    line.SetLeftAxis({0, 3});
    line.SetBottomAxis({-0.5, 3.5});
    QCoreApplication::processEvents();
    // Anywhere over the plot, at any height: the sample nearest in time.
    const struct {
        double x;
        double y;
        const char* reading;
    } cases[] = {{-0.4, 2.9, "10:00:00\n1.0 kPa"}, {0.2, 0.1, "10:00:00\n1.0 kPa"},
                 {0.6, 1.5, "10:00:01\n2.3 kPa"},  {1.9, 2.0, "10:00:01\n2.3 kPa"},
                 {2.1, 0.5, "10:00:03\n2.0 kPa"},  {3.4, 2.0, "10:00:03\n2.0 kPa"}};
    // No sample stands at 2, so that is the middle between the neighbours at 1 and 3: 1.9 still
    // reads the sample at 1, and 2.1 reads the one at 3.
    for (const auto& c : cases) {
        tarvio::test::Hover(line, tarvio::test::PixelOf(line, {c.x, c.y}));
        EXPECT_EQ(QToolTip::text().toStdString(), c.reading) << c.x;
    }
    // Zoomed and panned, still the sample under the pointer.
    line.ShowView({0, 3}, {1.5, 3.5});
    // The nearest sample may lie outside the part shown: 1.7 is 0.7 from the sample at 1, which is
    // left of the view, and 1.3 from the one at 3.
    tarvio::test::Hover(line, tarvio::test::PixelOf(line, {1.7, 1}));
    EXPECT_EQ(QToolTip::text().toStdString(), "10:00:01\n2.3 kPa");

    Chart bars(Chart::Kind::Bar, Qt::green);
    bars.resize(600, 300);
    bars.show();
    bars.SetBars({450, 600}, {u"Riser", u""});
    bars.SetValueFormat({u"l/h", 0});
    bars.SetLeftAxis({0, 700});
    bars.SetBottomAxis({-0.5, 1.5});
    QCoreApplication::processEvents();
    // 650 is above the top of the bar of 450, which is still the one read.
    tarvio::test::Hover(bars, tarvio::test::PixelOf(bars, {0.2, 650}));
    EXPECT_EQ(QToolTip::text().toStdString(), "Riser\n450 l/h");
    // A bar without a description reads as its value.
    tarvio::test::Hover(bars, tarvio::test::PixelOf(bars, {0.9, 10}));
    EXPECT_EQ(QToolTip::text().toStdString(), "600 l/h");
}

// The most ticks each axis of a chart was laid out with: Qt lays out a new range at once, at
// the step the axis holds when its last bound has changed, before anyone hears of the new range.
class TickWatch {
public:
    explicit TickWatch(const Chart& chart) {
        Watch(tarvio::test::LeftAxisOf(chart), left);
        Watch(tarvio::test::BottomAxisOf(chart), bottom);
    }
    // Called before each stretch of changes to be judged, as the counts only ever grow in between.
    void Reset() { left = bottom = 0; }

    double left = 0;
    double bottom = 0;

private:
    void Watch(QValueAxis& axis, double& most) {
        // Shared by the three connections of one axis, which outlive this call.
        auto laidOut = std::make_shared<double>(0);
        const auto see = [&axis, laidOut] {
            *laidOut = tarvio::test::TickCount({axis.min(), axis.max()}, axis.tickInterval());
        };
        // Each bound's signal overwrites the count, so when both bounds change, the mixture of a
        // new minimum and an old maximum is dropped. Only the count standing when rangeChanged
        // arrives goes into the maximum.
        QObject::connect(&axis, &QValueAxis::minChanged, &context_, see);
        QObject::connect(&axis, &QValueAxis::maxChanged, &context_, see);
        // The slot writes into a member of the watcher through a reference, so the connection has
        // to end with context_.
        QObject::connect(&axis, &QValueAxis::rangeChanged, &context_,
                         [&most, laidOut] { most = std::max(most, *laidOut); });
    }
    // Ends the watch with the watcher.
    QObject context_;
};

TEST_F(ChartTest, EveryRangeChangeKeepsTheTicksOfBothAxesFew) {
    using tarvio::test::FewTicks;
    using tarvio::test::kLeastLabelPixels;
    using tarvio::test::kMostValueTicks;
    const struct {
        const char* name;
        int times;
        std::function<void(Chart&)> once;
        // Qt's own right-click doubles the range before the chart can take the new steps.
        double ahead;
    } gestures[] = {
        {"right-click", 20, &tarvio::test::RightClick, 2},
        {"zoom out", 60, [](Chart& chart) { chart.ZoomPercent(250.0 / 3); }, 1.2},
        {"zoom in", 20, [](Chart& chart) { chart.ZoomPercent(120); }, 1},
    };
    std::vector<ChartPoint> points;
    std::vector<double> values;
    std::vector<Text> labels;
    for (int i = 0; i < 100; ++i) {
        points.push_back({double(i), double(i % 17), u"10:00:" + Text(1, u'0' + i % 10)});
        values.push_back(i % 17);
        labels.push_back(u"Riser " + Text(1, u'0' + i % 10));
    }
    for (const Chart::Kind kind : {Chart::Kind::Line, Chart::Kind::Bar}) {
        Chart chart(kind, Qt::blue);
        chart.resize(800, 400);
        chart.show();
        if (kind == Chart::Kind::Line)
            chart.SetPoints(points);
        else
            chart.SetBars(values, labels);
        chart.SetLeftAxis({-5, 25});
        chart.SetBottomAxis({-0.5, 99.5});
        QCoreApplication::processEvents();
        ASSERT_TRUE(FewTicks(chart));
        // The steps at 100 % are kept to be compared exactly after each way back.
        const double leftStep = tarvio::test::LeftAxisOf(chart).tickInterval();
        const double bottomStep = chart.BottomIncrement();
        const double width = chart.chart()->plotArea().width();
        // One tick more than the intervals that fit: a plot as wide as ten labels may have 11.
        const double mostBottom = width / kLeastLabelPixels + 1;
        // Made only after the first ranges are set, so that the layouts of the setup do not count.
        TickWatch watch(chart);
        // A passing layout may exceed the limit by the factor in ahead, as the range grows before
        // the step does. Zooming to 250 / 3 percent widens it by 1.2, hence that factor. Zooming
        // in narrows the range, so its factor is 1.
        for (const auto& gesture : gestures) {
            const std::string what =
                std::string(gesture.name) + (kind == Chart::Kind::Line ? " on a line" : " on bars");
            watch.Reset();
            for (int time = 1; time <= gesture.times; ++time) {
                gesture.once(chart);
                // This judges the state after the gesture, and the two checks below the worst
                // layout on the way to it.
                ASSERT_TRUE(FewTicks(chart)) << what << " " << time;
                ASSERT_LE(watch.left, gesture.ahead * kMostValueTicks + 1) << what << " " << time;
                ASSERT_LE(watch.bottom, gesture.ahead * mostBottom + 1) << what << " " << time;
            }
            // Back at 100 % as before, the way back never laid out the ticks of the zoom.
            watch.Reset();
            // The step must grow before the range does. A step of 0.1 left from a deep zoom would
            // cut the 100 samples into 1000 intervals, so no allowance for a passing layout is
            // made here.
            chart.UndoZoom();
            EXPECT_LE(watch.left, kMostValueTicks) << what;
            EXPECT_LE(watch.bottom, mostBottom) << what;
            EXPECT_NEAR(chart.LeftAxis().minimum, -5, 1e-9) << what;
            EXPECT_NEAR(chart.LeftAxis().maximum, 25, 1e-9) << what;
            EXPECT_NEAR(chart.BottomAxis().maximum, 99.5, 1e-9) << what;
            EXPECT_EQ(tarvio::test::LeftAxisOf(chart).tickInterval(), leftStep) << what;
            EXPECT_EQ(chart.BottomIncrement(), bottomStep) << what;

            // New bounds while zoomed, as a file read then sets them.
            for (int time = 1; time <= gesture.times; ++time)
                gesture.once(chart);
            watch.Reset();
            // The ranges are far narrower than before, so a step kept from the zoom would not suit
            // them.
            chart.SetLeftAxis({19, 21});
            chart.SetBottomAxis({-0.5, 4.5});
            EXPECT_LE(watch.left, kMostValueTicks) << what;
            EXPECT_LE(watch.bottom, mostBottom) << what;
            EXPECT_TRUE(FewTicks(chart)) << what;
            // Back to the first ranges, on which the next gesture's limits and saved steps rest.
            chart.SetLeftAxis({-5, 25});
            chart.SetBottomAxis({-0.5, 99.5});
        }
    }
}

} // namespace
} // namespace tarvio::gui
