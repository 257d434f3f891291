/*
 * Prints a report line by line on a Qt paged device through one painter, held open from Begin to
 * End. The font size and the fit of the lines must be set before Begin, which hands the font to
 * the painter and works out the narrowing that TextOut applies to each line. PrintReport finds the
 * widest line, sets the fit and leaves the rest to PrintReportLines.
 */
#include "print/paged_print_device.h"

#include "print/qt_text.h"
#include "print/report_font.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QString>
#include <algorithm>

namespace tarvio::print {

PagedPrintDevice::PagedPrintDevice(QPagedPaintDevice& device)
    : device_(device), font_(ReportFont()) {}

PagedPrintDevice::~PagedPrintDevice() {
    if (painter_.isActive())
        painter_.end();
}

int PagedPrintDevice::DotsPerInchX() const {
    return device_.logicalDpiX();
}

int PagedPrintDevice::DotsPerInchY() const {
    return device_.logicalDpiY();
}

int PagedPrintDevice::PageHeight() const {
    return device_.height();
}

int PagedPrintDevice::PageWidth() const {
    return device_.width();
}

void PagedPrintDevice::SetFontSize(int points) {
    // Qt accepts only point sizes above zero.
    font_.setPointSize(std::max(points, 1));
}

void PagedPrintDevice::FitLines(size_t characters, int dots) {
    fitCharacters_ = characters;
    fitDots_ = dots;
}

bool PagedPrintDevice::Begin() {
    if (!painter_.begin(&device_) || DeviceFailed())
        return false;
    painter_.setFont(font_);
    narrowing_ = 1.0;
    if (fitCharacters_ > 0 && fitDots_ > 0) {
        // The digit 0 stands for every character: 100 characters of 12 dots need 1200, so with 900
        // allowed the factor is 0.75. Type that already fits is not widened.
        const double natural = painter_.fontMetrics().horizontalAdvance(QChar(u'0')) *
                               static_cast<double>(fitCharacters_);
        if (natural > fitDots_)
            narrowing_ = fitDots_ / natural;
    }
    return true;
}

bool PagedPrintDevice::TextOut(int x, int y, std::u16string_view text) {
    const QString line = ToQString(text);
    painter_.save();
    // drawText places the baseline, so the ascent is added to make y the top of the text. Moving
    // before scaling keeps x itself from being narrowed.
    painter_.translate(x, y + painter_.fontMetrics().ascent());
    painter_.scale(narrowing_, 1.0);
    painter_.drawText(0, 0, line);
    painter_.restore();
    return painter_.isActive() && !DeviceFailed();
}

bool PagedPrintDevice::NewPage() {
    return device_.newPage() && !DeviceFailed();
}

bool PagedPrintDevice::End() {
    const bool ended = painter_.isActive() && painter_.end();
    return ended && !DeviceFailed();
}

bool PrintReport(const std::vector<Text>& lines, const PrintMargins& margins,
                 PagedPrintDevice& device) {
    size_t widest = 0;
    for (const Text& line : lines)
        widest = std::max(widest, line.size());
    const PrintLayout layout = ReportPrintLayout(device.DotsPerInchX(), device.DotsPerInchY(),
                                                 device.PageHeight(), margins);
    // The widest line keeps as much room at the right edge of the printable area as the text
    // has at its left.
    device.FitLines(widest, device.PageWidth() - 2 * layout.leftEdge);
    return PrintReportLines(lines, margins, device);
}

} // namespace tarvio::print
