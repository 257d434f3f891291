/*
 * Paints a chart of ratios into an image of the given size. The font follows the image's height,
 * and its metrics together with the widest axis label fix the plot rectangle that all later
 * drawing uses. The layers go from back to front: grid, tolerance band, bars, reference line and
 * axes.
 */
#include "print/ratio_chart_image.h"

#include "core/common/number.h"
#include "core/common/user_locale.h"
#include "core/output/axis_steps.h"
#include "print/qt_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

namespace tarvio::print {

namespace {

const QColor kBars(52, 101, 164);
// The alpha of 70 lets the grid lines, painted earlier, show through the band.
const QColor kBand(115, 210, 22, 70);
const QColor kReference(78, 154, 6);

} // namespace

QImage RatioChartImage(const RatioChart& chart, QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    // An image 560 pixels high gets a 20 pixel font; below 8 pixels the size no longer shrinks.
    font.setPixelSize(std::max(pixels.height() / 28, 8));
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    const AxisBounds left = chart.left;
    // Without a step from ValueAxisStep the maximum itself serves, but at least 1, so that the
    // division below never has a zero step.
    const double step = ValueAxisStep(left).value_or(std::max(left.maximum, 1.0));
    // The axis ends on a whole step: a maximum of 130 with a step of 50 gives a top of 150.
    const double top = std::ceil(left.maximum / step) * step;
    const char16_t separator = CurrentLocale().decimalSeparator;
    const double labelWidth =
        metrics.horizontalAdvance(ToQString(FormatGeneral(top, separator))) + 8;
    const QRectF plot(labelWidth + metrics.height() * 1.5, metrics.height(),
                      pixels.width() - labelWidth - metrics.height() * 2,
                      pixels.height() - metrics.height() * 3);
    // Maps the minimum to the plot's bottom edge and top to its upper edge, since pixel rows count
    // downwards. The two values must differ, as their difference is the divisor.
    const auto y = [&](double value) {
        return plot.bottom() - (value - left.minimum) / (top - left.minimum) * plot.height();
    };

    // The value axis: its title turned up the left edge, a line and a number at each step.
    painter.save();
    // After the turn x runs up the page, so the rectangle is as wide as the plot is high. The
    // restore brings back plain pixel coordinates for the rest.
    painter.translate(metrics.height() * 0.2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), metrics.height()),
                     Qt::AlignCenter, ToQString(chart.axisTitle));
    painter.restore();
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    // Repeated adding gathers rounding errors; the half step of slack keeps the line at top
    // without allowing one beyond it.
    for (double value = left.minimum; value <= top + step / 2; value += step) {
        painter.setPen(QPen(QColor(220, 220, 220), 1));
        painter.drawLine(QPointF(plot.left(), y(value)), QPointF(plot.right(), y(value)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - labelWidth, y(value) - metrics.height() / 2,
                                labelWidth - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         ToQString(FormatGeneral(value, separator)));
    }

    const ToleranceBand& band = chart.band;
    painter.fillRect(QRectF(QPointF(plot.left(), y(band.high)), QPointF(plot.right(), y(band.low))),
                     kBand);

    const size_t count = chart.bars.size();
    // At least one slot is assumed, so an empty chart does not divide by zero.
    const double slot = plot.width() / static_cast<double>(std::max<size_t>(count, 1));
    // Every k-th number, so that the numbers stand apart.
    const double numberWidth = metrics.horizontalAdvance(QString::number(count)) + 6;
    // Numbers 20 pixels wide over slots of 8 give 3, so branches 3, 6, 9 and so on are numbered.
    const size_t every = static_cast<size_t>(std::max(1.0, std::ceil(numberWidth / slot)));
    for (size_t i = 0; i < count; ++i) {
        const double x = plot.left() + slot * static_cast<double>(i);
        // A ratio outside the axis is cut at its edge, so no bar leaves the plot.
        const double bar = std::clamp(chart.bars[i], left.minimum, top);
        painter.fillRect(
            QRectF(QPointF(x + slot * 0.15, y(bar)), QPointF(x + slot * 0.85, y(left.minimum))),
            kBars);
        if ((i + 1) % every == 0 || every == 1) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x + slot / 2 - numberWidth / 2, plot.bottom() + 2, numberWidth,
                                    metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(i + 1));
        }
    }
    // Drawn after the bars so that they do not hide it; the line is 4 pixels thick at a height of
    // 1000 and never under 2.
    painter.setPen(QPen(kReference, std::max(2.0, pixels.height() / 250.0)));
    painter.drawLine(QPointF(plot.left(), y(band.reference)),
                     QPointF(plot.right(), y(band.reference)));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    return image;
}

} // namespace tarvio::print
