#include "gui/platform/chart.h"
#include "support/qt_application.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCoreApplication>
#include <QLineSeries>
#include <QToolTip>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

TEST(AxisLabelStep, TakesTheSmallestRoundStepAtWhichLabelsFit) {
    // A label needs its width and a gap of 8 pixels.
    const struct {
        double pixelsPerUnit;
        double labelWidth;
        double least;
        double step;
    } cases[] = {
        {100, 50, 1, 1},                      // room for every label
        {30, 50, 1, 2},                       // 58 / 30 = 1.93
        {20, 50, 1, 5},                       // 2.9
        {10, 50, 1, 10},                      // 5.8
        {4, 100, 1, 50},                      // 27
        {0.2, 100, 1, 1000},                  // 540
        {0.116, 50, 1, 500},                  // exactly 500
        {1000, 0, 0.01, 0.01}, {0, 50, 1, 1}, // no room known yet
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AxisLabelStep(c.pixelsPerUnit, c.labelWidth, c.least), c.step)
            << c.pixelsPerUnit << " " << c.labelWidth;
}

class ChartTest : public testing::Test {
protected:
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
    EXPECT_EQ(chart.LabelAt(8), u"7.3.2014 10:00:8");
    EXPECT_EQ(chart.LabelAt(7), u"");
    EXPECT_EQ(chart.LabelAt(3600), u"");
    const double step = chart.BottomIncrement();
    const double pixelsPerUnit = chart.chart()->plotArea().width() / 3500;
    EXPECT_GT(step, 1);
    EXPECT_GE(step * pixelsPerUnit, 60); // a date and time are wider than that
    EXPECT_LT(step / 2 * pixelsPerUnit, 300);
    // Zoomed in, the labels come closer together in units.
    chart.ZoomPercent(400);
    QCoreApplication::processEvents();
    EXPECT_LT(chart.BottomIncrement(), step);
    chart.UndoZoom();
    QCoreApplication::processEvents();
    EXPECT_EQ(chart.BottomIncrement(), step);
    chart.ClearSeries();
    EXPECT_EQ(chart.PointCount(), 0);
    EXPECT_EQ(chart.LabelAt(8), u"");
}

TEST_F(ChartTest, BeforeItIsShownTheBottomAxisTakesAFewTicks) {
    Chart chart(Chart::Kind::Line, Qt::blue);
    chart.SetBottomAxis({-0.5, 3499.5});
    EXPECT_GE(chart.BottomIncrement(), 3500 / 100);
    chart.SetBottomAxis({-0.5, 4.5});
    EXPECT_EQ(chart.BottomIncrement(), 1);
}

TEST_F(ChartTest, BarsKeepEveryLabelRepeatedOrEmpty) {
    Chart chart(Chart::Kind::Bar, Qt::darkCyan);
    const std::vector<Text> labels = {u"Riser", u"", u"Riser", u"Boiler"};
    chart.SetBars({1.5, 0, 2.5, 4}, labels);
    chart.SetBottomAxis({-0.5, 3.5});
    chart.SetLeftAxis({0, 5});
    EXPECT_EQ(chart.PointCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chart.LabelAt(i), labels[static_cast<size_t>(i)]) << i;
    chart.SetBars({7}, {u"One"});
    EXPECT_EQ(chart.PointCount(), 1);
    EXPECT_EQ(chart.LabelAt(1), u"");
    chart.SetTitleLines({u"Flow", u"  two  blanks"});
    EXPECT_EQ(chart.TitleLines().size(), 2u);
    EXPECT_EQ(chart.chart()->title().count("&nbsp;"), 4);
}

TEST_F(ChartTest, ThePointerOnTheCurveOrABarShowsTheNearestLabel) {
    Chart line(Chart::Kind::Line, Qt::red);
    line.show();
    line.SetPoints({{0, 1, u"10:00:00"}, {1, 2, u"10:00:01"}, {3, 2, u"10:00:03"}});
    auto* series = line.chart()->findChild<QLineSeries*>();
    ASSERT_NE(series, nullptr);
    // The place on the line under the pointer lies between two points.
    const struct {
        double x;
        const char* label;
    } cases[] = {{0.2, "10:00:00"},
                 {0.6, "10:00:01"},
                 {1.9, "10:00:01"},
                 {2.1, "10:00:03"},
                 {3.0, "10:00:03"}};
    for (const auto& c : cases) {
        emit series->hovered(QPointF(c.x, 1.5), true);
        EXPECT_EQ(QToolTip::text().toStdString(), c.label) << c.x;
    }

    Chart bars(Chart::Kind::Bar, Qt::green);
    bars.show();
    bars.SetBars({1, 2}, {u"Riser", u"Boiler"});
    auto* set = bars.chart()->findChild<QBarSet*>();
    ASSERT_NE(set, nullptr);
    emit set->hovered(true, 1);
    EXPECT_EQ(QToolTip::text().toStdString(), "Boiler");
}

} // namespace
} // namespace tarvio::gui
