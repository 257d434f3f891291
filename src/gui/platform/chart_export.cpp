/*
 * Turns a chart into a PNG, an SVG or a clipboard image. PNG and clipboard share one grab of the
 * widget's pixels. The SVG is put together in two passes: the scene is rendered with its line and
 * bar series hidden, then ClippedSeries draws those series on top, cut at the axis bounds.
 * ChartSvg therefore changes the chart for a moment and shows each hidden series again once it is
 * drawn.
 */
#include "gui/platform/chart_export.h"

#include "core/output/polyline_clip.h"
#include "gui/platform/chart.h"
#include "gui/platform/qt_text.h"

#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <algorithm>
#include <vector>

namespace tarvio::gui {

namespace {

QImage ChartImage(Chart& chart) {
    return chart.grab().toImage();
}

// Draws the series of a chart on a painter of the scene's coordinates, cut at the part of the
// axes shown, as the chart on the screen clips them at its plot area: an SVG drawing has no
// clipping of its own.
class ClippedSeries {
public:
    // The axis bounds are read once, here, so an object serves only for as long as the view stays
    // as it is.
    explicit ClippedSeries(Chart& chart)
        : chart_(*chart.chart()), bottom_(chart.BottomAxis()), left_(chart.LeftAxis()) {}

    // The line is cut in axis values and only then mapped to the scene. One that leaves the plot
    // and comes back gives several pieces, each drawn alone so that no stroke joins them.
    void Draw(QPainter& painter, QLineSeries& line) const {
        std::vector<PlotPoint> points;
        for (const QPointF& point : line.points())
            points.push_back({point.x(), point.y()});
        painter.setPen(line.pen());
        painter.setBrush(Qt::NoBrush);
        for (const auto& piece : ClippedPolyline(points, bottom_, left_)) {
            QPolygonF drawn;
            for (const PlotPoint& point : piece)
                drawn << At(point.x, point.y, line);
            painter.drawPolyline(drawn);
        }
        // Markers go on the series' own points, not on the pieces, whose ends at the plot's edge
        // may be mere cuts. A series without a marker image is finished here.
        const QImage marker = line.lightMarker();
        if (marker.isNull())
            return;
        // The marker is centred on its point: with size 6, a point at (100, 50) fills the square
        // from (97, 47) to (103, 53).
        const double size = line.markerSize();
        for (const PlotPoint& point : points)
            if (Inside(point.x, point.y))
                painter.drawImage(QRectF(At(point.x, point.y, line) - QPointF(size, size) / 2,
                                         QSizeF(size, size)),
                                  marker);
    }

    // Bar i is centred on i and stands on zero. With a width of 0.8, bar 2 runs from 1.6 to 2.4,
    // or to 2 if the bottom axis ends there. On a left axis from 5 to 20 a value of 12 is drawn
    // from 5 to 12, while a value of 3 gives low 5 and high 3 and is left out, as is a value of 0.
    void Draw(QPainter& painter, QBarSeries& bars) const {
        const double half = bars.barWidth() / 2;
        for (const QBarSet* set : bars.barSets()) {
            painter.setPen(set->pen());
            painter.setBrush(set->brush());
            for (int i = 0; i < set->count(); ++i) {
                const double value = set->at(i);
                const double from = std::max(i - half, bottom_.minimum);
                const double to = std::min(i + half, bottom_.maximum);
                const double low = std::max(std::min(value, 0.0), left_.minimum);
                const double high = std::min(std::max(value, 0.0), left_.maximum);
                if (from < to && low < high)
                    painter.drawRect(QRectF(At(from, high, bars), At(to, low, bars)));
            }
        }
    }

private:
    bool Inside(double x, double y) const {
        return x >= bottom_.minimum && x <= bottom_.maximum && y >= left_.minimum &&
               y <= left_.maximum;
    }
    // From axis values through the chart's coordinates to the scene's, which the painter must be
    // set up for.
    QPointF At(double x, double y, QAbstractSeries& series) const {
        return chart_.mapToScene(chart_.mapToPosition(QPointF(x, y), &series));
    }

    QChart& chart_;
    AxisBounds bottom_;
    AxisBounds left_;
};

} // namespace

QByteArray ChartPng(Chart& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ChartImage(chart).save(&buffer, "PNG");
    return bytes;
}

QByteArray ChartSvg(Chart& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const QSize size = chart.viewport()->size();
    // Texts sized in points come out as large as on the screen.
    svg.setResolution(chart.logicalDpiX());
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    if (!chart.TitleLines().empty())
        svg.setTitle(ToQString(chart.TitleLines().front()));
    const QRectF source = chart.mapToScene(chart.viewport()->rect()).boundingRect();

    // The series this drawing cuts itself are left out of the scene's.
    std::vector<QLineSeries*> lines;
    std::vector<QBarSeries*> bars;
    // Hidden series are passed over, or the loops at the end would make them visible. Series of
    // other kinds stay in the scene and are rendered with it.
    for (QAbstractSeries* series : chart.chart()->series()) {
        if (!series->isVisible())
            continue;
        if (auto* line = qobject_cast<QLineSeries*>(series))
            lines.push_back(line);
        else if (auto* set = qobject_cast<QBarSeries*>(series))
            bars.push_back(set);
        else
            continue;
        series->setVisible(false);
    }
    QPainter painter(&svg);
    chart.scene()->render(&painter, QRectF(QPointF(0, 0), size), source);
    // Moves the painter to scene coordinates: with the source's corner at (10, 20), a scene point
    // (110, 70) lands at (100, 50). It has to follow the render, which does its own mapping from
    // source to target.
    painter.translate(-source.topLeft());
    const ClippedSeries clipped(chart);
    // Bars go before lines, so that a line crossing a bar stays visible.
    for (QBarSeries* set : bars) {
        clipped.Draw(painter, *set);
        set->setVisible(true);
    }
    for (QLineSeries* line : lines) {
        clipped.Draw(painter, *line);
        line->setVisible(true);
    }
    // The generator writes the document out when painting ends, so the bytes are complete only
    // after this call.
    painter.end();
    return bytes;
}

void CopyChart(Chart& chart) {
    QGuiApplication::clipboard()->setImage(ChartImage(chart));
}

} // namespace tarvio::gui
