/*
 * Keeps a scroll bar and the bottom axis of a chart in step both ways: Follow puts the shown range
 * into the bar, Scroll turns a moved handle into a new view.
 */
#include "gui/platform/chart_scroll_bar.h"

#include "core/output/axis_view.h"
#include "gui/platform/chart.h"

#include <QSignalBlocker>
#include <algorithm>

namespace tarvio::gui {

ChartScrollBar::ChartScrollBar(Chart& chart, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), chart_(chart) {
    setObjectName(chart.objectName() + "ScrollBar");
    connect(&chart_, &Chart::ShownRangeChanged, this, [this] { Follow(); });
    connect(this, &QScrollBar::valueChanged, this, [this](int value) { Scroll(value); });
    Follow();
}

void ChartScrollBar::Follow() {
    const ScrollPlace place = ScrollPlaceOf(chart_.BottomAxis(), chart_.FullBottom(), kSteps);
    // Without this the setters below would emit valueChanged, and Scroll would send the range,
    // rounded to steps, back to the chart.
    const QSignalBlocker quiet(this);
    setRange(0, place.maximum);
    setPageStep(place.page);
    // A click on an arrow moves as an arrow key does.
    setSingleStep(std::max(1, place.page / 10));
    setValue(place.value);
    setEnabled(place.maximum > 0);
}

// The left axis is passed as it stands, so scrolling moves sideways only.
void ChartScrollBar::Scroll(int value) {
    chart_.ShowView(chart_.LeftAxis(),
                    ScrolledView(value, chart_.BottomAxis(), chart_.FullBottom(), kSteps));
}

} // namespace tarvio::gui
