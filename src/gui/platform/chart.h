#pragma once

#include "core/common/text.h"
#include "core/records/chart_values.h"

#include <QChartView>
#include <QColor>
#include <QMarginsF>
#include <vector>

class QBarSet;
class QLineSeries;
class QPrinter;
class QValueAxis;

namespace tarvio::gui {

class ChartLabels;

// A chart of the records windows over Qt Charts: one line series with diamond points, or one
// bar series with bars of one colour. Every point or bar carries a label: the bottom axis
// shows the label of the point at each of its ticks, and the pointer resting on the curve or
// a bar shows its label as a tooltip. The labels are drawn by a light item of the chart's own,
// only as many as can be read at the current zoom. Every change of an axis's range (a zoom, Qt's
// own right-click zoom-out and rubber band, the zoom undone, new bounds) gives both axes the
// steps of their new ranges, so no zoom makes the ticks many.
class Chart : public QChartView {
    Q_OBJECT

public:
    enum class Kind { Line, Bar };

    Chart(Kind kind, const QColor& colour, QWidget* parent = nullptr);
    ~Chart() override;

    // The series replaced whole; the points in rising x.
    void SetPoints(const std::vector<ChartPoint>& points);
    // A bar per value at x = 0, 1, 2...; a label per bar.
    void SetBars(const std::vector<double>& values, const std::vector<Text>& labels);
    void ClearSeries();
    int PointCount() const;
    // The label of the point or bar at x; empty when there is none.
    Text LabelAt(double x) const;

    // Setting the left axis undoes the zoom first, so the bounds are those shown. The bounds set
    // are those the zoom is undone to.
    void SetLeftAxis(const AxisBounds& bounds);
    void SetBottomAxis(const AxisBounds& bounds);
    AxisBounds LeftAxis() const;
    AxisBounds BottomAxis() const;
    void SetLeftTitle(const Text& title);
    Text LeftTitle() const;
    // The step between labelled ticks of the bottom axis at its present size and zoom.
    double BottomIncrement() const;

    // Each line of the title shown as it is, blanks included.
    void SetTitleLines(const std::vector<Text>& lines);
    const std::vector<Text>& TitleLines() const { return titleLines_; }

    // Above 100 zooms in around the centre, below 100 out; repeated zooms multiply.
    void ZoomPercent(double percent);
    void UndoZoom();

    // The chart on one page, laid out anew to fill the page within the margins (millimetres
    // from the paper's edges); false when the printer cannot be started.
    bool Print(QPrinter& printer, const QMarginsF& millimetres);

private:
    void ShowTooltip(double x, bool shown);
    // The step of the bottom axis over a span at the chart's present size.
    double BottomStepFor(double span) const;
    // The axis takes the step of the bounds given, before Qt lays out its ticks over them.
    void TakeLeftStepFor(const AxisBounds& bounds);
    void TakeBottomStepFor(const AxisBounds& bounds);
    void UpdateBottomStep();

    Kind kind_;
    QColor colour_;
    QLineSeries* line_ = nullptr;
    QBarSet* bars_ = nullptr;
    QValueAxis* left_ = nullptr;
    QValueAxis* bottom_ = nullptr;
    ChartLabels* labels_ = nullptr;
    // The bounds last set: those the zoom is undone to.
    AxisBounds fullLeft_;
    AxisBounds fullBottom_;
    // The x of each point or bar in rising order, with its label.
    std::vector<double> xs_;
    std::vector<Text> texts_;
    double widestLabel_ = 0;
    std::vector<Text> titleLines_;
};

} // namespace tarvio::gui
