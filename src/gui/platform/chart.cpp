#include "gui/platform/chart.h"

#include "core/output/axis_steps.h"
#include "core/output/axis_view.h"
#include "core/output/chart_reading.h"
#include "gui/platform/chart_navigation.h"
#include "gui/platform/qt_text.h"
#include "print/page_margins.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tarvio::gui {

namespace {

constexpr int kMarkerSize = 7;
// The resolution at which a chart is laid out for the page, as on a screen.
constexpr double kLayoutDotsPerInch = 96;
// The printed header line's font, and the room under it before the chart, in its lines.
constexpr double kHeaderPoints = 9;
constexpr double kHeaderGap = 0.8;
// A chart smaller than this on the screen has no proportions of its own yet.
constexpr double kLeastShownSize = 50;

// A diamond of the series' colour with a darker rim, as the light marker of a line series.
QImage DiamondMarker(const QColor& colour) {
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double half = kMarkerSize / 2.0;
    QPainterPath diamond;
    diamond.moveTo(half, 0.5);
    diamond.lineTo(kMarkerSize - 0.5, half);
    diamond.lineTo(half, kMarkerSize - 0.5);
    diamond.lineTo(0.5, half);
    diamond.closeSubpath();
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(colour);
    painter.drawPath(diamond);
    return image;
}

QString TitleHtml(const std::vector<Text>& lines) {
    QStringList html;
    for (const Text& line : lines)
        html << ToQString(line).toHtmlEscaped().replace(' ', "&nbsp;");
    return html.join("<br>");
}

} // namespace

// The labels under the bottom axis: at each tick the label of the point or bar standing there.
// One item paints them all, so thousands of labelled points cost no item of their own.
class ChartLabels : public QGraphicsItem {
public:
    explicit ChartLabels(Chart& owner) : QGraphicsItem(owner.chart()), owner_(owner) {
        setZValue(10);
    }

    QRectF boundingRect() const override { return owner_.chart()->rect(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF area = owner_.chart()->plotArea();
        const AxisBounds axis = owner_.BottomAxis();
        const double step = owner_.BottomIncrement();
        if (!(axis.maximum > axis.minimum) || !(step > 0) || area.width() <= 0)
            return;
        painter->setFont(font_);
        painter->setPen(pen_);
        const double perUnit = area.width() / (axis.maximum - axis.minimum);
        const double width = step * perUnit;
        const double height = QFontMetricsF(font_).height();
        for (double k = std::ceil(axis.minimum / step); k * step <= axis.maximum; ++k) {
            const Text label = owner_.LabelAt(k * step);
            if (label.empty())
                continue;
            const double x = area.left() + (k * step - axis.minimum) * perUnit;
            painter->drawText(QRectF(x - width / 2, area.bottom() + 4, width, height),
                              Qt::AlignHCenter | Qt::AlignTop, ToQString(label));
        }
    }

    void SetLook(const QFont& font, const QPen& pen) {
        // In pixels, so that the labels keep their size on a printer of any resolution.
        font_ = font;
        font_.setPixelSize(QFontInfo(font).pixelSize());
        metrics_ = QFontMetricsF(font_);
        advances_.clear();
        pen_ = pen;
    }
    double Height() const { return metrics_.height(); }
    // The sum of the advances of the label's characters, each measured once: thousands of labels
    // are measured at every fill, and laying out each as a whole text costs microseconds. Pairs
    // that kern only come closer, so the label never needs more room than this.
    double Width(const Text& label) {
        double width = 0;
        for (const char16_t unit : label) {
            auto found = advances_.find(unit);
            if (found == advances_.end())
                found = advances_.emplace(unit, metrics_.horizontalAdvance(QChar(unit))).first;
            width += found->second;
        }
        return width;
    }

private:
    Chart& owner_;
    QFont font_;
    QFontMetricsF metrics_{font_};
    std::unordered_map<char16_t, double> advances_;
    QPen pen_;
};

Chart::Chart(Kind kind, const QColor& colour, QWidget* parent)
    // The view owns the chart handed to it here; one set later would be the caller's to free.
    : QChartView(new QChart, parent), kind_(kind), colour_(colour) {
    QChart* chart = this->chart();
    chart->legend()->hide();

    left_ = new QValueAxis(chart);
    bottom_ = new QValueAxis(chart);
    chart->addAxis(left_, Qt::AlignLeft);
    chart->addAxis(bottom_, Qt::AlignBottom);
    bottom_->setLabelsVisible(false);
    for (QValueAxis* axis : {left_, bottom_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setTickInterval(1);
    }

    if (kind_ == Kind::Line) {
        line_ = new QLineSeries(chart);
        line_->setPen(QPen(colour_, 1));
        line_->setLightMarker(DiamondMarker(colour_));
        line_->setMarkerSize(kMarkerSize);
        chart->addSeries(line_);
        line_->attachAxis(bottom_);
        line_->attachAxis(left_);
    } else {
        auto* series = new QBarSeries(chart);
        bars_ = new QBarSet(QString(), series);
        bars_->setColor(colour_);
        bars_->setBorderColor(colour_.darker(140));
        series->append(bars_);
        chart->addSeries(series);
        series->attachAxis(bottom_);
        series->attachAxis(left_);
    }

    labels_ = new ChartLabels(*this);
    labels_->SetLook(bottom_->labelsFont(), QPen(bottom_->labelsBrush(), 1));
    // The bottom axis draws no labels of its own: room for ours below the plot area.
    QMargins margins = chart->margins();
    margins.setBottom(margins.bottom() + static_cast<int>(std::ceil(labels_->Height())) + 4);
    chart->setMargins(margins);
    // Each axis follows its own range: during a reset the other one still holds the zoom's.
    connect(chart, &QChart::plotAreaChanged, this, [this] { UpdateBottomStep(); });
    connect(bottom_, &QValueAxis::rangeChanged, this, [this] { UpdateBottomStep(); });
    connect(left_, &QValueAxis::rangeChanged, this, [this] { TakeLeftStepFor(LeftAxis()); });
    fullLeft_ = LeftAxis();
    fullBottom_ = BottomAxis();
    TakeLeftStepFor(fullLeft_);
    UpdateBottomStep();
    new ChartNavigation(*this);
}

Chart::~Chart() = default;

void Chart::SetPoints(const std::vector<ChartPoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    xs_.clear();
    ys_.clear();
    texts_.clear();
    widestLabel_ = 0;
    for (const ChartPoint& point : points) {
        list.append(QPointF(point.x, point.y));
        xs_.push_back(point.x);
        ys_.push_back(point.y);
        texts_.push_back(point.label);
        widestLabel_ = std::max(widestLabel_, labels_->Width(point.label));
    }
    if (line_ != nullptr)
        line_->replace(list);
    UpdateBottomStep();
}

void Chart::SetBars(const std::vector<double>& values, const std::vector<Text>& labels) {
    xs_.clear();
    ys_ = values;
    texts_ = labels;
    texts_.resize(values.size());
    widestLabel_ = 0;
    QList<qreal> list;
    list.reserve(static_cast<qsizetype>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        list.append(values[i]);
        xs_.push_back(static_cast<double>(i));
        widestLabel_ = std::max(widestLabel_, labels_->Width(texts_[i]));
    }
    if (bars_ != nullptr) {
        bars_->remove(0, bars_->count());
        bars_->append(list);
    }
    UpdateBottomStep();
}

void Chart::ClearSeries() {
    if (kind_ == Kind::Line)
        SetPoints({});
    else
        SetBars({}, {});
}

int Chart::PointCount() const {
    return line_ != nullptr ? static_cast<int>(line_->count()) : static_cast<int>(bars_->count());
}

Text Chart::LabelAt(double x) const {
    const auto found = std::lower_bound(xs_.begin(), xs_.end(), x - 1e-9);
    if (found == xs_.end() || std::abs(*found - x) > 1e-9)
        return {};
    return texts_[static_cast<size_t>(found - xs_.begin())];
}

std::optional<Text> Chart::ReadingNear(double x) const {
    if (xs_.empty())
        return std::nullopt;
    const auto next = std::lower_bound(xs_.begin(), xs_.end(), x);
    auto nearest = next == xs_.end() ? next - 1 : next;
    if (next != xs_.begin() && next != xs_.end() && x - *(next - 1) < *next - x)
        nearest = next - 1;
    const auto index = static_cast<size_t>(nearest - xs_.begin());
    return ChartReadingText(texts_[index], ys_[index], format_);
}

// Each axis takes its step before its range: Qt lays out the ticks of a new range at once, at
// the step the axis holds then, while a new step waits for the next layout.
void Chart::SetLeftAxis(const AxisBounds& bounds) {
    UndoZoom();
    fullLeft_ = bounds;
    TakeLeftStepFor(bounds);
    left_->setRange(bounds.minimum, bounds.maximum);
    emit ShownRangeChanged();
}

void Chart::SetBottomAxis(const AxisBounds& bounds) {
    fullBottom_ = bounds;
    TakeBottomStepFor(bounds);
    bottom_->setRange(bounds.minimum, bounds.maximum);
    UpdateBottomStep();
    emit ShownRangeChanged();
}

AxisBounds Chart::LeftAxis() const {
    return {left_->min(), left_->max()};
}

AxisBounds Chart::BottomAxis() const {
    return {bottom_->min(), bottom_->max()};
}

void Chart::SetLeftTitle(const Text& title) {
    left_->setTitleText(ToQString(title));
}

Text Chart::LeftTitle() const {
    return FromQString(left_->titleText());
}

double Chart::BottomIncrement() const {
    return bottom_->tickInterval();
}

double Chart::BottomStepFor(double span) const {
    const double width = chart()->plotArea().width();
    // Before the chart has its size, a few ticks: thousands of them cost thousands of items.
    if (!(width > 0) || !(span > 0))
        return std::max(1.0, RoundStepUp(std::max(span, 1.0) / 10));
    return AxisLabelStep(width / span, widestLabel_, 1);
}

void Chart::TakeLeftStepFor(const AxisBounds& bounds) {
    if (const auto step = ValueAxisStep(bounds); step && *step != left_->tickInterval())
        left_->setTickInterval(*step);
}

void Chart::TakeBottomStepFor(const AxisBounds& bounds) {
    const double step = BottomStepFor(bounds.maximum - bounds.minimum);
    if (step != bottom_->tickInterval())
        bottom_->setTickInterval(step);
}

void Chart::UpdateBottomStep() {
    TakeBottomStepFor(BottomAxis());
    labels_->update();
}

void Chart::SetTitleLines(const std::vector<Text>& lines) {
    titleLines_ = lines;
    chart()->setTitle(TitleHtml(lines));
}

void Chart::ZoomPercent(double percent) {
    if (!(percent > 0))
        return;
    const AxisBounds left = LeftAxis();
    const AxisBounds bottom = BottomAxis();
    const double factor = percent / 100;
    SetRanges(ZoomedView(left, (left.minimum + left.maximum) / 2, factor, fullLeft_),
              ZoomedView(bottom, (bottom.minimum + bottom.maximum) / 2, factor, fullBottom_));
}

void Chart::UndoZoom() {
    SetRanges(fullLeft_, fullBottom_, Exactly::Yes);
}

void Chart::ShowView(const AxisBounds& left, const AxisBounds& bottom) {
    SetRanges(BoundedView(left, fullLeft_), BoundedView(bottom, fullBottom_));
}

// A deep zoom's fine steps over a wide range would be ticks by the hundred thousand.
void Chart::SetRanges(const AxisBounds& left, const AxisBounds& bottom, Exactly exactly) {
    TakeLeftStepFor(left);
    TakeBottomStepFor(bottom);
    if (exactly == Exactly::No)
        MoveBothInOneStep(left, bottom);
    // A change of one axis alone, and whatever one step left otherwise.
    const auto set = [exactly](QValueAxis& axis, const AxisBounds& bounds) {
        const double tolerance = exactly == Exactly::Yes ? 0 : 1e-9 * bounds.Span();
        if (std::abs(axis.min() - bounds.minimum) > tolerance ||
            std::abs(axis.max() - bounds.maximum) > tolerance)
            axis.setRange(bounds.minimum, bounds.maximum);
    };
    set(*left_, left);
    set(*bottom_, bottom);
    UpdateBottomStep();
    emit ShownRangeChanged();
}

// Qt lays the curve out anew at every change of the chart's part shown, which costs about as much
// as drawing it: when both axes change, both change at once, a pan by Qt's scroll and a zoom by
// its zoom into a rectangle (which keeps an axis whose span it finds unchanged).
void Chart::MoveBothInOneStep(const AxisBounds& left, const AxisBounds& bottom) {
    const AxisBounds shownLeft = LeftAxis();
    const AxisBounds shownBottom = BottomAxis();
    const QRectF plot = chart()->plotArea();
    if (left == shownLeft || bottom == shownBottom || plot.isEmpty() || !(shownLeft.Span() > 0) ||
        !(shownBottom.Span() > 0))
        return;
    const auto same = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::abs(b); };
    if (same(left.Span(), shownLeft.Span()) && same(bottom.Span(), shownBottom.Span())) {
        chart()->scroll((bottom.minimum - shownBottom.minimum) / shownBottom.Span() * plot.width(),
                        (left.minimum - shownLeft.minimum) / shownLeft.Span() * plot.height());
        return;
    }
    chart()->zoomIn(QRectF(chart()->mapToPosition(QPointF(bottom.minimum, left.maximum)),
                           chart()->mapToPosition(QPointF(bottom.maximum, left.minimum))));
}

bool Chart::Print(QPrinter& printer, const QMarginsF& millimetres) {
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QRectF target = print::WithinMargins(printer.pageLayout().fullRectPixels(printer.resolution()),
                                         millimetres, printer.resolution(), printer.resolution());
    if (!printHeader_.empty()) {
        QFont font = this->font();
        font.setPointSizeF(kHeaderPoints);
        painter.setFont(font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QString header = ToQString(printHeader_);
        const QRectF used = painter.boundingRect(target, flags, header);
        painter.drawText(target, flags, header);
        target.setTop(used.bottom() + kHeaderGap * QFontMetricsF(font, &printer).height());
    }
    QChart* shown = chart();
    const QSizeF screenSize = shown->size();
    // As on the screen, as large as the page allows, in the middle of its width.
    if (screenSize.width() >= kLeastShownSize && screenSize.height() >= kLeastShownSize) {
        const QSizeF fitted = screenSize.scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(target.left() + (target.width() - fitted.width()) / 2, target.top(),
                        fitted.width(), fitted.height());
    }
    // Laid out at the target's proportions as on a screen, then drawn scaled onto the page.
    const double scale = printer.resolution() / kLayoutDotsPerInch;
    const QSizeF layout = target.size() / scale;
    // The axes take the step for the new size before anything is drawn.
    const auto layOut = [this, shown](const QSizeF& size) {
        shown->resize(size);
        if (QGraphicsLayout* laidOut = shown->layout())
            laidOut->activate();
        UpdateBottomStep();
        if (QGraphicsLayout* laidOut = shown->layout())
            laidOut->activate();
    };
    layOut(layout);
    scene()->render(&painter, target, QRectF(shown->pos(), layout), Qt::IgnoreAspectRatio);
    layOut(screenSize);
    return painter.end();
}

} // namespace tarvio::gui
