#pragma once

#include "core/common/text.h"
#include "core/output/chart_values.h"

#include <QChartView>
#include <QColor>
#include <QMarginsF>
#include <optional>
#include <vector>

class QBarSet;
class QLineSeries;
class QPrinter;
class QValueAxis;

namespace tarvio::gui {

class ChartLabels;

// A chart of the records windows over Qt Charts: one line series with diamond points, or one
// bar series with bars of one colour. Every point or bar carries a label: the bottom axis
// shows the label of the point at each of its ticks, and the pointer over the chart shows the
// reading nearest to it (ChartNavigation). The labels are drawn by a light item of the chart's
// own, only as many as can be read at the current zoom. Every change of the part shown (a zoom,
// a pan, the zoom undone, new bounds) gives both axes the steps of their new ranges before Qt
// lays them out, so no zoom makes the ticks many, and stays within kMostZoom of the bounds set.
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
    // How the values read: their unit and decimals.
    void SetValueFormat(const ValueFormat& format) { format_ = format; }
    // The label and value of the point or bar nearest to x; none on an empty chart.
    std::optional<Text> ReadingNear(double x) const;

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

    // Above 100 zooms in around the middle of the part shown, below 100 out; repeated zooms
    // multiply.
    void ZoomPercent(double percent);
    // Back to 100 %: the bounds last set.
    void UndoZoom();
    // The bounds last set, those of 100 %.
    const AxisBounds& FullLeft() const { return fullLeft_; }
    const AxisBounds& FullBottom() const { return fullBottom_; }
    // Shows the parts of the axes asked for, each brought within the limits of its full bounds.
    void ShowView(const AxisBounds& left, const AxisBounds& bottom);

    // The line printed above the chart, such as the record's place, valve and period.
    void SetPrintHeader(const Text& header) { printHeader_ = header; }
    const Text& PrintHeader() const { return printHeader_; }
    // The chart on one page within the margins (millimetres from the paper's edges): the header
    // line at the top, the chart below it in the proportions it has on the screen, as large as
    // the page allows; false when the printer cannot be started.
    bool Print(QPrinter& printer, const QMarginsF& millimetres);

signals:
    // The part of an axis shown has changed: a zoom, a pan, the zoom undone or new bounds.
    void ShownRangeChanged();

private:
    // The axes take the steps of their new ranges before Qt lays out their ticks; ranges not
    // set exactly may come out within a billionth of their span.
    enum class Exactly { No, Yes };
    void SetRanges(const AxisBounds& left, const AxisBounds& bottom, Exactly exactly = Exactly::No);
    void MoveBothInOneStep(const AxisBounds& left, const AxisBounds& bottom);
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
    // The x of each point or bar in rising order, with its value and label.
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::vector<Text> texts_;
    ValueFormat format_;
    double widestLabel_ = 0;
    std::vector<Text> titleLines_;
    Text printHeader_;
};

} // namespace tarvio::gui
