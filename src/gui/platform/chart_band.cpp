/*
 * Paints a translucent band and a reference line across a chart's plot area. Set stores their
 * left-axis values and reveals the item; paint turns them into pixels by the axis range of that
 * moment, so a zoom or resize needs only a repaint.
 */
#include "gui/platform/chart_band.h"

#include "gui/platform/chart.h"

#include <QAbstractAxis>
#include <QChart>
#include <QPainter>
#include <QValueAxis>

namespace tarvio::gui {

namespace {

const QColor kBand(115, 210, 22, 60);
const QColor kReference(78, 154, 6);

} // namespace

ChartBand::ChartBand(Chart& chart) : QGraphicsObject(chart.chart()), chart_(chart) {
    // Over the bars, under the labels of the bottom axis.
    setZValue(5);
    // Nothing is drawn until Set has given the values.
    hide();
    QChart* shown = chart.chart();
    connect(shown, &QChart::plotAreaChanged, this, [this] { update(); });
    for (QAbstractAxis* axis : shown->axes(Qt::Vertical))
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            connect(values, &QValueAxis::rangeChanged, this, [this] { update(); });
}

ChartBand* ChartBand::Of(Chart& chart) {
    for (QGraphicsItem* item : chart.chart()->childItems())
        if (auto* band = dynamic_cast<ChartBand*>(item))
            return band;
    // Null tells the caller that the chart has no band yet.
    return nullptr;
}

void ChartBand::Set(double reference, double low, double high) {
    reference_ = reference;
    low_ = low;
    high_ = high;
    show();
    update();
}

QRectF ChartBand::boundingRect() const {
    return chart_.chart()->plotArea();
}

void ChartBand::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = chart_.chart()->plotArea();
    const AxisBounds axis = chart_.LeftAxis();
    if (!(axis.maximum > axis.minimum) || area.isEmpty())
        return;
    // Pixels grow downwards, so heights are taken up from the bottom: on an axis of 0 to 10 over
    // 200 pixels, 5 lies 100 above it.
    const auto y = [&](double value) {
        return area.bottom() -
               (value - axis.minimum) / (axis.maximum - axis.minimum) * area.height();
    };
    painter->save();
    // When zoomed in, values beyond the axis range map outside the plot area; the clip cuts them
    // off there.
    painter->setClipRect(area);
    painter->fillRect(QRectF(QPointF(area.left(), y(high_)), QPointF(area.right(), y(low_))),
                      kBand);
    painter->setPen(QPen(kReference, 2));
    painter->drawLine(QPointF(area.left(), y(reference_)), QPointF(area.right(), y(reference_)));
    painter->restore();
}

} // namespace tarvio::gui
