/*
 * Turns the mouse, wheel and key events of a chart into changes of the part it shows. The event
 * filter sees them before the chart does and hands each kind to its own method, whose true keeps
 * the event from the chart. A drag spans several events: Press records its kind, start point and,
 * for a pan, the axis bounds, Move works from these, and Release ends it. While one runs, further
 * presses and the wheel are swallowed, so nothing disturbs the recorded start.
 */
#include "gui/platform/chart_navigation.h"

#include "core/output/axis_view.h"
#include "gui/platform/chart.h"
#include "gui/platform/qt_text.h"

#include <QChart>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tarvio::gui {

namespace {

// A notch of the wheel zooms as Zoom In does; the right button zooms out to half.
constexpr double kWheelZoom = 1.2;
// Qt gives the wheel's turn in eighths of a degree, 120 for the usual notch of 15 degrees. Finer
// devices send less at a time, so notches may be fractions.
constexpr double kNotch = 120;
constexpr double kRightClickPercent = 50;
// An arrow key moves the part shown by this much of it.
constexpr double kKeyPan = 0.1;
// A rubber band smaller than this each way is a click.
constexpr int kLeastBand = 4;

} // namespace

// Keys arrive at the chart itself and mouse events at its viewport, hence two filters. Mouse
// tracking delivers moves with no button down, which the tooltip needs, and the focus policy lets
// a click or Tab give the chart the keys.
ChartNavigation::ChartNavigation(Chart& chart) : QObject(&chart), chart_(chart) {
    chart_.setFocusPolicy(Qt::StrongFocus);
    chart_.viewport()->setMouseTracking(true);
    chart_.installEventFilter(this);
    chart_.viewport()->installEventFilter(this);
}

bool ChartNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &chart_)
        return event->type() == QEvent::KeyPress && Key(static_cast<QKeyEvent&>(*event));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return Press(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return Release(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonDblClick:
        // Qt's own view would take the second press of a double click as a rubber band.
        return true;
    case QEvent::Wheel:
        return Wheel(static_cast<QWheelEvent&>(*event));
    case QEvent::Leave:
        QToolTip::hideText();
        return false;
    default:
        return false;
    }
}

// A press during a drag is swallowed, or it would overwrite the start point. The right button's
// press is only taken here; its zoom waits for the release.
bool ChartNavigation::Press(QMouseEvent& event) {
    if (drag_ != Drag::None)
        return true;
    const QPoint at = event.position().toPoint();
    if (event.button() == Qt::LeftButton) {
        pressedAt_ = at;
        QToolTip::hideText();
        if (event.modifiers() & Qt::ShiftModifier) {
            drag_ = Drag::Band;
            // Made on the first use and kept for later ones; the viewport is its parent and
            // deletes it.
            if (band_ == nullptr)
                band_ = new QRubberBand(QRubberBand::Rectangle, chart_.viewport());
            band_->setGeometry(QRect(at, QSize()));
            band_->show();
        } else {
            drag_ = Drag::Pan;
            // A pan is reckoned from these bounds at every move, not from the last view, so
            // rounding does not add up and dragging back to the start restores the view.
            leftAtPress_ = chart_.LeftAxis();
            bottomAtPress_ = chart_.BottomAxis();
            chart_.viewport()->setCursor(Qt::ClosedHandCursor);
        }
        return true;
    }
    return event.button() == Qt::RightButton;
}

bool ChartNavigation::Move(QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    switch (drag_) {
    case Drag::Pan: {
        // An empty plot area would mean dividing by zero below.
        const QRectF plot = chart_.chart()->plotArea();
        if (plot.width() <= 0 || plot.height() <= 0)
            return true;
        // Pixels become values by the share of the plot they cover. With 20 units over 400 pixels,
        // a drag of 100 to the right shifts the bottom axis by -5, so lower values come into view.
        // The left axis takes the opposite sign because pixels count downwards: with 10 units over
        // 200 pixels, a drag of 50 down shifts it by 2.5.
        const QPoint moved = at - pressedAt_;
        // The values under the pointer go with it.
        chart_.ShowView(PannedView(leftAtPress_, moved.y() * leftAtPress_.Span() / plot.height(),
                                   chart_.FullLeft()),
                        PannedView(bottomAtPress_,
                                   -moved.x() * bottomAtPress_.Span() / plot.width(),
                                   chart_.FullBottom()));
        return true;
    }
    case Drag::Band:
        band_->setGeometry(QRect(pressedAt_, at).normalized());
        return true;
    case Drag::None:
        if (event.buttons() == Qt::NoButton)
            ShowReading(at, event.globalPosition().toPoint());
        return false;
    }
    return false;
}

// Only the left button ends a drag. Another button released meanwhile reaches the last line and is
// swallowed, so the right button cannot zoom in the middle of a pan.
bool ChartNavigation::Release(QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    if (event.button() == Qt::LeftButton && drag_ == Drag::Pan) {
        drag_ = Drag::None;
        chart_.viewport()->unsetCursor();
        return true;
    }
    if (event.button() == Qt::LeftButton && drag_ == Drag::Band) {
        drag_ = Drag::None;
        band_->hide();
        const QRect drawn = QRect(pressedAt_, at).normalized();
        // QRect counts both end pixels: a drag from x 100 to 102 is 3 wide and ignored, one to 103
        // is 4 wide and zooms.
        if (drawn.width() < kLeastBand || drawn.height() < kLeastBand)
            return true;
        const QPointF from = ValueAt(drawn.topLeft());
        const QPointF to = ValueAt(drawn.bottomRight());
        // The top of the rectangle has the larger value although its pixel number is smaller, so
        // the ends are put in order before they become bounds.
        chart_.ShowView({std::min(from.y(), to.y()), std::max(from.y(), to.y())},
                        {std::min(from.x(), to.x()), std::max(from.x(), to.x())});
        return true;
    }
    if (event.button() == Qt::RightButton && drag_ == Drag::None) {
        chart_.ZoomPercent(kRightClickPercent);
        return true;
    }
    return drag_ != Drag::None;
}

// A turn with no vertical part is left to the chart. Otherwise the factor grows by powers: half a
// notch forward gives about 1.095, two notches back about 0.694.
bool ChartNavigation::Wheel(QWheelEvent& event) {
    const double notches = event.angleDelta().y() / kNotch;
    if (notches == 0 || drag_ != Drag::None)
        return notches != 0;
    const double factor = std::pow(kWheelZoom, notches);
    const AxisBounds left = chart_.LeftAxis();
    const AxisBounds bottom = chart_.BottomAxis();
    // About the value under the pointer, or the nearest one shown.
    const QPointF at = ValueAt(event.position());
    chart_.ShowView(
        ZoomedView(left, std::clamp(at.y(), left.minimum, left.maximum), factor, chart_.FullLeft()),
        ZoomedView(bottom, std::clamp(at.x(), bottom.minimum, bottom.maximum), factor,
                   chart_.FullBottom()));
    return true;
}

// Keys with Ctrl, Shift or Alt are passed on, which leaves combinations such as Ctrl+C to their
// shortcuts. The keypad modifier is let through so that arrow keys marked with it pan too.
bool ChartNavigation::Key(QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    const AxisBounds left = chart_.LeftAxis();
    const AxisBounds bottom = chart_.BottomAxis();
    // The step follows the span shown: at 50 units an arrow moves by 5, and zoomed in to 10 units
    // by 1.
    const auto pan = [&](double right, double up) {
        chart_.ShowView(PannedView(left, up * kKeyPan * left.Span(), chart_.FullLeft()),
                        PannedView(bottom, right * kKeyPan * bottom.Span(), chart_.FullBottom()));
        return true;
    };
    switch (event.key()) {
    case Qt::Key_Left:
        return pan(-1, 0);
    case Qt::Key_Right:
        return pan(1, 0);
    case Qt::Key_Up:
        return pan(0, 1);
    case Qt::Key_Down:
        return pan(0, -1);
    case Qt::Key_Home:
        chart_.UndoZoom();
        return true;
    default:
        return false;
    }
}

// Takes the pointer twice, in the viewport to find the reading and on the screen to place the
// tooltip. Outside the plot, or with no reading to show, an older tooltip is taken away.
void ChartNavigation::ShowReading(const QPoint& at, const QPoint& global) {
    const QPointF inChart = chart_.chart()->mapFromScene(chart_.mapToScene(at));
    const auto reading = chart_.chart()->plotArea().contains(inChart)
                             ? chart_.ReadingNear(chart_.chart()->mapToValue(inChart).x())
                             : std::nullopt;
    if (reading)
        QToolTip::showText(global, ToQString(*reading), chart_.viewport());
    else
        QToolTip::hideText();
}

// Goes from the viewport to the scene, to the chart and to axis values. The point is rounded to
// whole pixels first.
QPointF ChartNavigation::ValueAt(const QPointF& at) const {
    return chart_.chart()->mapToValue(
        chart_.chart()->mapFromScene(chart_.mapToScene(at.toPoint())));
}

} // namespace tarvio::gui
