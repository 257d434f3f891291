/*
 * Checks how a chart of 100 samples is panned and zoomed by drags, the wheel, keys, right-clicks
 * and its scroll bar. The fixture sets the full ranges of both axes, and the tests send gestures
 * to the chart and read the ranges back from LeftAxis and BottomAxis. PixelOf turns axis values
 * into a place in the viewport and ValueAt goes the other way, so both need a chart that is
 * already laid out. The scroll bar is tied to the chart in both directions: it follows zooms and
 * pans, and moving it moves the chart.
 */
#include "core/output/axis_view.h"
#include "gui/platform/chart.h"
#include "gui/platform/chart_scroll_bar.h"
#include "support/chart_gestures.h"
#include "support/qt_application.h"

#include <QChart>
#include <QCoreApplication>
#include <QToolTip>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace tarvio::gui {
namespace {

using tarvio::test::PixelOf;

constexpr AxisBounds kFullLeft{-5, 25};
// Half a unit of room on either side of samples 0 to 99 makes a span of exactly 100, so a quarter
// of the axis is 25 units.
constexpr AxisBounds kFullBottom{-0.5, 99.5};

// The default tolerance only allows for rounding in the arithmetic. Bounds that come from whole
// pixels need a wider one.
void ExpectBounds(const AxisBounds& actual, const AxisBounds& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.minimum, expected.minimum, tolerance);
    EXPECT_NEAR(actual.maximum, expected.maximum, tolerance);
}

// A shown line chart of 100 samples, 800 x 400, with the scroll bar under it.
class ChartNavigationTest : public testing::Test {
protected:
    static void SetUpTestSuite() { tarvio::test::EnsureApplication(); }
    void SetUp() override {
        window = std::make_unique<QWidget>();
        chart = new Chart(Chart::Kind::Line, Qt::blue, window.get());
        chart->setObjectName("ChartP");
        chart->resize(800, 400);
        std::vector<ChartPoint> points;
        for (int i = 0; i < 100; ++i)
            points.push_back({double(i), double(i % 17), u"10:00:" + Text(1, u'0' + i % 10)});
        chart->SetPoints(points);
        chart->SetLeftAxis(kFullLeft);
        chart->SetBottomAxis(kFullBottom);
        // The bar's expected name, ChartPScrollBar, begins with the chart's, which is set above
        // before the bar is made.
        bar = new ChartScrollBar(*chart, window.get());
        window->show();
        // The plot area gets its place here. The conversions between pixels and values depend on
        // it.
        QCoreApplication::processEvents();
    }
    // The value drawn at a point of the viewport.
    QPointF ValueAt(const QPoint& at) const {
        // Goes from the viewport to the scene, then to the chart's own coordinates, and only then
        // to the axis values.
        return chart->chart()->mapToValue(chart->chart()->mapFromScene(chart->mapToScene(at)));
    }
    QPoint Middle() const { return chart->chart()->plotArea().center().toPoint(); }

    std::unique_ptr<QWidget> window;
    Chart* chart = nullptr;
    ChartScrollBar* bar = nullptr;
};

TEST_F(ChartNavigationTest, ADragPansAZoomedChartWithThePointerAndStopsAtTheEnds) {
    // At 100 % there is nowhere to go.
    tarvio::test::Drag(*chart, Middle(), Middle() + QPoint(-150, 60));
    ExpectBounds(chart->LeftAxis(), kFullLeft);
    ExpectBounds(chart->BottomAxis(), kFullBottom);

    chart->ZoomPercent(400);
    const AxisBounds left = chart->LeftAxis();
    const AxisBounds bottom = chart->BottomAxis();
    const QPoint from = Middle();
    const QPoint to = from + QPoint(-150, 60);
    // Taken before the drag, since the same pixel shows another value afterwards.
    const QPointF grabbed = ValueAt(from);
    tarvio::test::Drag(*chart, from, to);
    // The value grabbed went with the pointer, the spans stayed.
    const QPointF under = ValueAt(to);
    // The plot is narrower than the 800 pixels of the chart, so this tolerance is less than one
    // pixel's worth: 25 / 800, about 0.03 of a sample.
    EXPECT_NEAR(under.x(), grabbed.x(), bottom.Span() / 800);
    EXPECT_NEAR(under.y(), grabbed.y(), left.Span() / 400);
    // The pointer went left and down, and y grows downwards in the viewport, so later samples and
    // higher values came into view and both minimums rose.
    EXPECT_GT(chart->BottomAxis().minimum, bottom.minimum);
    EXPECT_GT(chart->LeftAxis().minimum, left.minimum);
    EXPECT_NEAR(chart->BottomAxis().Span(), bottom.Span(), 1e-9);
    EXPECT_NEAR(chart->LeftAxis().Span(), left.Span(), 1e-9);

    // Far to the right: the chart stops at the first sample and the top of its axis.
    tarvio::test::Drag(*chart, from, from + QPoint(5000, 5000));
    // The stop must not squeeze the span: 25 units against the left end give -0.5 to 24.5.
    ExpectBounds(chart->BottomAxis(), {kFullBottom.minimum, kFullBottom.minimum + bottom.Span()});
    ExpectBounds(chart->LeftAxis(), {kFullLeft.maximum - left.Span(), kFullLeft.maximum});
}

TEST_F(ChartNavigationTest, ShiftAndADragShowTheRectangleDrawn) {
    // Drawn from the upper left to the lower right corner, so the left axis runs from the second
    // point's 5 to the first point's 15.
    tarvio::test::Drag(*chart, PixelOf(*chart, {20, 15}), PixelOf(*chart, {40, 5}),
                       Qt::ShiftModifier);
    // Within a pixel of the values at its corners.
    ExpectBounds(chart->BottomAxis(), {20, 40}, kFullBottom.Span() / 700);
    ExpectBounds(chart->LeftAxis(), {5, 15}, kFullLeft.Span() / 300);
    // A rectangle of a few pixels is a click, which leaves the part shown.
    const AxisBounds bottom = chart->BottomAxis();
    // Two pixels wide but 30 high: being narrow in one direction is enough to count as a click.
    tarvio::test::Drag(*chart, Middle(), Middle() + QPoint(2, 30), Qt::ShiftModifier);
    ExpectBounds(chart->BottomAxis(), bottom);
}

TEST_F(ChartNavigationTest, TheWheelZoomsAboutThePointer) {
    const QPoint at = PixelOf(*chart, {30, 8});
    // The pointer stands on a whole pixel, so the value under it is read back rather than taken as
    // exactly 30 and 8.
    const QPointF before = ValueAt(at);
    tarvio::test::Wheel(*chart, at, 1);
    // One notch divides both spans by 1.2, so 100 samples become about 83.3.
    EXPECT_NEAR(chart->BottomAxis().Span(), kFullBottom.Span() / 1.2, 1e-9);
    EXPECT_NEAR(chart->LeftAxis().Span(), kFullLeft.Span() / 1.2, 1e-9);
    const QPointF after = ValueAt(at);
    EXPECT_NEAR(after.x(), before.x(), 0.05);
    EXPECT_NEAR(after.y(), before.y(), 0.05);
    tarvio::test::Wheel(*chart, at, 3);
    // Notches multiply: one and then three make 1.2 to the fourth, 2.0736, which leaves about 48.2
    // samples.
    EXPECT_NEAR(chart->BottomAxis().Span(), kFullBottom.Span() / std::pow(1.2, 4), 1e-9);
    // Towards the user it zooms out again, about the same point.
    tarvio::test::Wheel(*chart, at, -4);
    ExpectBounds(chart->BottomAxis(), kFullBottom, 1e-6);
    ExpectBounds(chart->LeftAxis(), kFullLeft, 1e-6);
}

TEST_F(ChartNavigationTest, ArrowKeysPanByATenthAndHomeReturnsTo100Percent) {
    chart->ZoomPercent(400);
    const AxisBounds left = chart->LeftAxis();
    const AxisBounds bottom = chart->BottomAxis();
    const struct {
        Qt::Key key;
        // The total shift since the zoom, in tenths of the span, and not the step of this key.
        // From 37 to 62 a tenth is 2.5, so the second Right expects 42 to 67 and the Left after it
        // 39.5 to 64.5.
        double right;
        double up;
    } keys[] = {{Qt::Key_Right, 1, 0}, {Qt::Key_Right, 2, 0}, {Qt::Key_Left, 1, 0},
                {Qt::Key_Up, 1, 1},    {Qt::Key_Down, 1, 0},  {Qt::Key_Down, 1, -1}};
    for (const auto& k : keys) {
        tarvio::test::Press(*chart, k.key);
        ExpectBounds(chart->BottomAxis(),
                     {bottom.minimum + k.right * bottom.Span() / 10,
                      bottom.maximum + k.right * bottom.Span() / 10},
                     1e-9);
        ExpectBounds(
            chart->LeftAxis(),
            {left.minimum + k.up * left.Span() / 10, left.maximum + k.up * left.Span() / 10}, 1e-9);
    }
    tarvio::test::Press(*chart, Qt::Key_Home);
    // Compared exactly, unlike the pans: Home must bring back the bounds as they were set, with no
    // rounding left from the steps before.
    EXPECT_EQ(chart->LeftAxis(), kFullLeft);
    EXPECT_EQ(chart->BottomAxis(), kFullBottom);
}

TEST_F(ChartNavigationTest, NoRunOfZoomsGoesPastTheLimits) {
    // A thousand right-clicks once doubled the axes past the largest double.
    const struct {
        const char* what;
        std::function<void()> once;
        int times;
        // The span expected at the end as a multiple of the full one: kMostZoom after zooming out,
        // its inverse after zooming in.
        double factor;
    } runs[] = {
        {"right-clicks", [this] { tarvio::test::RightClick(*chart); }, 1000, kMostZoom},
        {"the wheel out", [this] { tarvio::test::Wheel(*chart, Middle(), -10); }, 100, kMostZoom},
        {"the wheel in", [this] { tarvio::test::Wheel(*chart, Middle(), 10); }, 100, 1 / kMostZoom},
        {"rubber bands",
         [this] {
             // Five pixels each way is still a rectangle and not a click, and each one enlarges a
             // tiny part of the plot, so 50 of them press hard against the limit.
             tarvio::test::Drag(*chart, Middle(), Middle() + QPoint(5, 5), Qt::ShiftModifier);
         },
         50, 1 / kMostZoom},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        for (int time = 0; time < run.times; ++time)
            run.once();
        // The tolerance grows and shrinks with the expected span, as the limits lie far apart on
        // either side of 100 %.
        EXPECT_NEAR(chart->BottomAxis().Span(), kFullBottom.Span() * run.factor,
                    1e-6 * kFullBottom.Span() * run.factor);
        EXPECT_NEAR(chart->LeftAxis().Span(), kFullLeft.Span() * run.factor,
                    1e-6 * kFullLeft.Span() * run.factor);
        EXPECT_TRUE(tarvio::test::FewTicks(*chart));
        // Also returns the chart to its full ranges, from which the next run has to start.
        chart->UndoZoom();
        EXPECT_EQ(chart->BottomAxis(), kFullBottom);
    }
}

TEST_F(ChartNavigationTest, TheScrollBarShowsAndMovesThePartShown) {
    constexpr int kSteps = ChartScrollBar::kSteps;
    EXPECT_EQ(bar->objectName(), "ChartPScrollBar");
    // With the whole range shown there is nothing to scroll, so the bar has no travel.
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 0);
    chart->ZoomPercent(400);
    // A quarter of the samples shown, from 37 of -0.5 to 99.5.
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->pageStep(), kSteps / 4);
    // The value marks the left end of the part shown, so its maximum is the whole less one page.
    EXPECT_EQ(bar->maximum(), kSteps - kSteps / 4);
    // The part shown starts at 37, which is 37.5 units after -0.5, or 375 thousandths of the 100
    // units.
    EXPECT_EQ(bar->value(), kSteps * 375 / 1000);
    // It follows a pan.
    tarvio::test::Press(*chart, Qt::Key_Right);
    // The key pans by 2.5 to 39.5, which is 40 units from the start.
    EXPECT_EQ(bar->value(), kSteps * 400 / 1000);
    // Moved by the user, it moves the chart along the sample axis alone.
    const AxisBounds left = chart->LeftAxis();
    bar->setValue(0);
    ExpectBounds(chart->BottomAxis(), {-0.5, 24.5});
    bar->setValue(bar->maximum());
    ExpectBounds(chart->BottomAxis(), {74.5, 99.5});
    // A single step is a tenth of the part shown, as with the arrow keys: 2.5 off 74.5 gives 72.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ExpectBounds(chart->BottomAxis(), {72, 97}, 1e-6);
    EXPECT_EQ(chart->LeftAxis(), left);
    // Zoomed out it fills the bar again.
    chart->ZoomPercent(10);
    EXPECT_FALSE(bar->isEnabled());
    // The page stops at the whole bar even though the chart now shows more than its full range.
    EXPECT_EQ(bar->pageStep(), kSteps);
}

} // namespace
} // namespace tarvio::gui
