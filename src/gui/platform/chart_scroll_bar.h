#pragma once

#include <QScrollBar>

namespace tarvio::gui {

class Chart;

// The scroll bar under a chart: its handle stands for the part of the bottom axis shown within
// the bounds of 100 %, follows every zoom and pan, and moves the chart when the user moves it.
// At 100 % and zoomed out it fills the bar and is disabled.
class ChartScrollBar : public QScrollBar {
public:
    ChartScrollBar(Chart& chart, QWidget* parent);

    // Whole steps over the bounds of 100 %.
    static constexpr int kSteps = 100000;

private:
    void Follow();
    void Scroll(int value);

    Chart& chart_;
};

} // namespace tarvio::gui
