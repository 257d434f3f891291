#include "gui/platform/chart.h"
#include "gui/platform/chart_export.h"
#include "support/chart_gestures.h"
#include "support/qt_application.h"
#include "support/svg_shapes.h"

#include <QAbstractSeries>
#include <QChart>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace tarvio::gui {
namespace {

using tarvio::test::PixelOf;

// "S00" to "S99" under the samples.
Text SampleLabel(int i) {
    return u"S" + Text(1, char16_t(u'0' + i / 10)) + Text(1, char16_t(u'0' + i % 10));
}

bool IsBlue(const QColor& colour) {
    return colour.blue() > 200 && colour.red() < 80 && colour.green() < 80;
}

// A shown chart of 100 samples rising from 0 to 16 and falling back, 800 x 400.
class ChartExportTest : public testing::Test {
protected:
    static void SetUpTestSuite() { tarvio::test::EnsureApplication(); }

    std::unique_ptr<Chart> Line() {
        auto chart = std::make_unique<Chart>(Chart::Kind::Line, Qt::blue);
        std::vector<ChartPoint> points;
        for (int i = 0; i < 100; ++i)
            points.push_back({double(i), double(i % 17), SampleLabel(i)});
        chart->SetPoints(points);
        return Shown(std::move(chart));
    }
    std::unique_ptr<Chart> Bars() {
        auto chart = std::make_unique<Chart>(Chart::Kind::Bar, Qt::blue);
        std::vector<double> values;
        std::vector<Text> labels;
        for (int i = 0; i < 100; ++i) {
            values.push_back(i % 17);
            labels.push_back(SampleLabel(i));
        }
        chart->SetBars(values, labels);
        return Shown(std::move(chart));
    }
    // The plot area in the viewport's coordinates, as the SVG file has them.
    static QRectF PlotArea(const Chart& chart) {
        return chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->plotArea()))
            .boundingRect();
    }

private:
    static std::unique_ptr<Chart> Shown(std::unique_ptr<Chart> chart) {
        chart->SetTitleLines({u"Boiler room"});
        chart->SetLeftAxis({-5, 25});
        chart->SetBottomAxis({-0.5, 99.5});
        chart->resize(800, 400);
        chart->show();
        QCoreApplication::processEvents();
        return chart;
    }
};

TEST_F(ChartExportTest, SvgIsADrawingOfTheSeriesAsShown) {
    auto chart = Line();
    const QByteArray full = ChartSvg(*chart);
    EXPECT_TRUE(full.startsWith("<?xml"));
    EXPECT_TRUE(full.contains("<svg "));
    EXPECT_TRUE(full.contains("viewBox=\"0 0 800 400\""));
    EXPECT_TRUE(full.contains("<title>Boiler room</title>"));
    // The curve through every sample, with its markers, and the labels that fit under it.
    tarvio::test::SvgShapes shapes = tarvio::test::ShapesOfColour(full, "#0000ff");
    ASSERT_EQ(shapes.polylines.size(), 1u);
    EXPECT_EQ(shapes.polylines[0].size(), 100);
    EXPECT_NEAR(shapes.polylines[0][50].x(), PixelOf(*chart, {50, 16}).x(), 1);
    EXPECT_NEAR(shapes.polylines[0][50].y(), PixelOf(*chart, {50, 16}).y(), 1);
    EXPECT_EQ(full.count("<image "), 100);
    EXPECT_TRUE(full.contains(">S50<"));
    EXPECT_FALSE(full.contains(">S01<"));

    // Zoomed in on the first samples and cut at 3.5 on the left axis: only what is shown, cut
    // at the plot area, and the labels of the zoom.
    chart->ShowView({0, 3.5}, {-0.5, 20.5});
    const QByteArray zoomed = ChartSvg(*chart);
    shapes = tarvio::test::ShapesOfColour(zoomed, "#0000ff");
    // Samples 0 to 3, then 17 to 20, the rise between them cut at 3.5.
    ASSERT_EQ(shapes.polylines.size(), 2u);
    EXPECT_EQ(shapes.polylines[0].size(), 5);
    EXPECT_EQ(shapes.polylines[1].size(), 6);
    const QRectF plot = PlotArea(*chart).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QPolygonF& piece : shapes.polylines)
        for (const QPointF& point : piece)
            EXPECT_TRUE(plot.contains(point)) << point.x() << " " << point.y();
    EXPECT_EQ(zoomed.count("<image "), 8);
    EXPECT_TRUE(zoomed.contains(">S01<"));
    EXPECT_FALSE(zoomed.contains(">S50<"));
    // The chart on the screen keeps its series.
    EXPECT_TRUE(chart->chart()->series().front()->isVisible());
}

TEST_F(ChartExportTest, SvgCutsBarsAtThePlotArea) {
    auto chart = Bars();
    // The six bars of 0 have no height.
    EXPECT_EQ(tarvio::test::ShapesOfColour(ChartSvg(*chart), "#0000ff").rectangles.size(), 94u);
    // Bars 1 to 5, cut at 0.5 below, and 4 and 5 at the top of the part shown.
    chart->ShowView({0.5, 3.5}, {0, 5.5});
    const auto bars = tarvio::test::ShapesOfColour(ChartSvg(*chart), "#0000ff").rectangles;
    ASSERT_EQ(bars.size(), 5u);
    const QRectF plot = PlotArea(*chart).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QRectF& bar : bars)
        EXPECT_TRUE(plot.contains(bar)) << bar.x() << " " << bar.y();
    EXPECT_NEAR(bars[4].top(), PlotArea(*chart).top(), 0.5);
    EXPECT_TRUE(chart->chart()->series().front()->isVisible());
}

TEST_F(ChartExportTest, PngAndTheClipboardHoldTheChartAsShown) {
    auto chart = Line();
    chart->ShowView({0, 10}, {-0.5, 10.5});
    const QByteArray png = ChartPng(*chart);
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage image = QImage::fromData(png);
    ASSERT_EQ(image.size(), QSize(800, 400));
    // The marker of sample 2 where the zoom shows it.
    EXPECT_TRUE(IsBlue(image.pixelColor(PixelOf(*chart, {2, 2})))) << "PNG";

    QGuiApplication::clipboard()->clear();
    CopyChart(*chart);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(800, 400));
    EXPECT_TRUE(IsBlue(copied.pixelColor(PixelOf(*chart, {2, 2})))) << "clipboard";
}

} // namespace
} // namespace tarvio::gui
