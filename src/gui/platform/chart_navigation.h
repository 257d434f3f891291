#pragma once

#include "core/output/chart_values.h"

#include <QObject>
#include <QPoint>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QRubberBand;
class QWheelEvent;

namespace tarvio::gui {

class Chart;

// How the user moves about a chart and reads it, with the mouse and the keys:
// - a drag with the left button pans, Shift and a drag draw a rectangle that the chart then
//   shows (the rubber band), a click of the right button zooms out to half the size;
// - the wheel zooms about the point under the pointer, by 1.2 each notch as Zoom In does;
// - the arrow keys pan by a tenth of the part shown, Home returns to 100 %;
// - the pointer over the plot shows the reading nearest to it, label and value, as a tooltip.
// Every change goes through the chart's ShowView and ZoomPercent, so none leaves its limits.
class ChartNavigation : public QObject {
public:
    // Watches the chart's events; a child of the chart, which it lives with.
    explicit ChartNavigation(Chart& chart);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(QMouseEvent& event);
    bool Move(QMouseEvent& event);
    bool Release(QMouseEvent& event);
    bool Wheel(QWheelEvent& event);
    bool Key(QKeyEvent& event);
    void ShowReading(const QPoint& at, const QPoint& global);
    // The value under a point of the viewport.
    QPointF ValueAt(const QPointF& at) const;

    enum class Drag { None, Pan, Band };

    Chart& chart_;
    Drag drag_ = Drag::None;
    QPoint pressedAt_;
    AxisBounds leftAtPress_;
    AxisBounds bottomAtPress_;
    QRubberBand* band_ = nullptr;
};

} // namespace tarvio::gui
