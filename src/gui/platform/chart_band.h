#pragma once

#include <QGraphicsObject>

namespace tarvio::gui {

class Chart;

// A line at a reference value across a chart's plot area and a shaded band around it: the 100 %
// line and the tolerance band of a chart of flows in percent of the requested flow. An item of
// the chart's own, deleted with it, drawn over the plot at every zoom and in the printed chart.
class ChartBand : public QGraphicsObject {
public:
    // Hidden until set.
    explicit ChartBand(Chart& chart);

    // The band of a chart, if it has one.
    static ChartBand* Of(Chart& chart);

    // The line at `reference`, the band from `low` to `high`, in the unit of the left axis.
    void Set(double reference, double low, double high);

    double Reference() const { return reference_; }
    double Low() const { return low_; }
    double High() const { return high_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    Chart& chart_;
    double reference_ = 0;
    double low_ = 0;
    double high_ = 0;
};

} // namespace tarvio::gui
