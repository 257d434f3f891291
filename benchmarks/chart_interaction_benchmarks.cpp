// One pan step and one wheel zoom on the pressure chart of the records window that shows a full
// record, each with the chart redrawn, beside a bare QChartView of the same size showing the
// same series (its points, pen and markers) doing the same step.
#include "bench_support.h"
#include "core/records/record_file.h"
#include "gui/platform/chart.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/records/records_window.h"
#include "window_benchmarks.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QPixmap>
#include <QTabWidget>
#include <QValueAxis>
#include <QWheelEvent>

namespace tarvio::bench {

namespace {

// A step costs at most this many times the bare chart's.
constexpr double kInteractionGoal = 1.5;
// Zoomed in, so that a pan has room to move.
constexpr double kZoomPercent = 400;
constexpr double kWheelZoom = 1.2;

// The records window at the size of the window benchmark, turned to its pressure chart with the
// record read and zoomed in, as the user has it before a step.
class ShownRecord {
public:
    explicit ShownRecord(const std::filesystem::path& file) : window_(dialogs_, nullptr) {
        window_.resize(1300, 700);
        window_.show();
        window_.ReadRecord(file);
        window_.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        QCoreApplication::processEvents();
        Chart().ZoomPercent(kZoomPercent);
        QCoreApplication::processEvents();
    }
    gui::Chart& Chart() { return window_.ChartOf(gui::TRecordsF::kPressure); }
    // A point of the plot area to the right of its middle, where the wheel turns.
    QPointF WheelPoint() {
        const QRectF plot = Chart().chart()->plotArea();
        return Chart().mapFromScene(
            Chart().chart()->mapToScene(plot.center() + QPointF(plot.width() / 5, 0)));
    }

private:
    gui::QtDialogs dialogs_;
    gui::TRecordsF window_;
};

// A plain QChartView of the chart's size with its series' points, pen and markers on two value
// axes over the same part.
class BareChart {
public:
    explicit BareChart(gui::Chart& shown) {
        auto* source = qobject_cast<QLineSeries*>(shown.chart()->series().front());
        auto* series = new QLineSeries;
        series->replace(source->points());
        series->setPen(source->pen());
        series->setLightMarker(source->lightMarker());
        series->setMarkerSize(source->markerSize());
        QChart* chart = view_.chart();
        chart->legend()->hide();
        chart->addSeries(series);
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        x->setRange(shown.BottomAxis().minimum, shown.BottomAxis().maximum);
        y->setRange(shown.LeftAxis().minimum, shown.LeftAxis().maximum);
        view_.resize(shown.size());
        view_.show();
        QCoreApplication::processEvents();
    }
    QChartView& View() { return view_; }
    QChart& Chart() { return *view_.chart(); }

private:
    QChartView view_;
};

// The part of the plot area that a zoom by `factor` about `at` shows, for QChart::zoomIn.
QRectF ZoomedRect(const QRectF& plot, const QPointF& at, double factor) {
    return QRectF(at - (at - plot.topLeft()) / factor, plot.size() / factor);
}

void PanStep(benchmark::State& state, const std::filesystem::path& file) {
    ShownRecord shown(file);
    gui::Chart& chart = shown.Chart();
    bool right = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &key);
        right = !right;
        benchmark::DoNotOptimize(chart.grab());
    }
    state.counters["goal_ratio"] = kInteractionGoal;
}

void BarePanStep(benchmark::State& state, const std::filesystem::path& file) {
    ShownRecord shown(file);
    BareChart bare(shown.Chart());
    // A tenth of the plot's width, as an arrow key moves.
    const double step = bare.Chart().plotArea().width() / 10;
    bool right = true;
    for (auto _ : state) {
        bare.Chart().scroll(right ? step : -step, 0);
        right = !right;
        benchmark::DoNotOptimize(bare.View().grab());
    }
}

void WheelZoom(benchmark::State& state, const std::filesystem::path& file) {
    ShownRecord shown(file);
    gui::Chart& chart = shown.Chart();
    QWidget* viewport = chart.viewport();
    const QPointF at = shown.WheelPoint();
    bool in = true;
    for (auto _ : state) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, in ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        in = !in;
        benchmark::DoNotOptimize(chart.grab());
    }
    state.counters["goal_ratio"] = kInteractionGoal;
}

void BareWheelZoom(benchmark::State& state, const std::filesystem::path& file) {
    ShownRecord shown(file);
    const QPointF point = shown.WheelPoint();
    BareChart bare(shown.Chart());
    const QPointF at = bare.Chart().mapFromScene(bare.View().mapToScene(point.toPoint()));
    bool in = true;
    for (auto _ : state) {
        bare.Chart().zoomIn(
            ZoomedRect(bare.Chart().plotArea(), at, in ? kWheelZoom : 1 / kWheelZoom));
        in = !in;
        benchmark::DoNotOptimize(bare.View().grab());
    }
}

} // namespace

void RegisterChartInteraction() {
    const std::filesystem::path file = ScratchFile("tarvio-bench-chart.reco");
    WriteRecordFile(file, FullRecord());
    RegisterWithBaseline(
        "ChartPanStep/3500Samples", [file](benchmark::State& state) { PanStep(state, file); },
        [file](benchmark::State& state) { BarePanStep(state, file); });
    RegisterWithBaseline(
        "ChartWheelZoom/3500Samples", [file](benchmark::State& state) { WheelZoom(state, file); },
        [file](benchmark::State& state) { BareWheelZoom(state, file); });
}

} // namespace tarvio::bench
