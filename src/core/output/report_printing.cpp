#include "core/output/report_printing.h"

#include "core/output/report_lines.h"

#include <algorithm>

namespace tarvio {

namespace {

constexpr int kMaxMargin = 100;
// One seventy-fifth of the usable height is a line step.
constexpr double kLineStepShare = 0.013333333333333334;
// A line step in dots times this, divided by the dots a centimetre, is the font size in points
// (a little under the 72 / 2.54 points of a centimetre).
constexpr double kPointsFactor = 27.8;

// Dots per centimetre, held in single precision as the printing always has.
float DotsPerCentimetre(int dotsPerInch) {
    return static_cast<float>(std::max(dotsPerInch, 1) * 0.3937007874);
}

int Truncated(double value) {
    return static_cast<int>(value);
}

} // namespace

PrintLayout ReportPrintLayout(int dotsPerInchX, int dotsPerInchY, int pageHeight,
                              const PrintMargins& margins) {
    const double cmX = DotsPerCentimetre(dotsPerInchX);
    const double cmY = DotsPerCentimetre(dotsPerInchY);
    const int left = std::clamp(margins.left, 0, kMaxMargin);
    const int top = std::clamp(margins.top, 0, kMaxMargin);
    const int bottom = std::clamp(margins.bottom, 0, kMaxMargin);

    const double usableHeight = pageHeight - (top + bottom) * cmY * 0.1;
    PrintLayout layout;
    layout.lineStep = std::max(Truncated(usableHeight * kLineStepShare), 1);
    layout.fontSize = std::max(Truncated(layout.lineStep * kPointsFactor / cmY), 1);
    layout.topEdge = Truncated(cmY * top * 0.1);
    // Half the left margin: the text starts 12.5 mm in with the usual 25 mm.
    layout.leftEdge = Truncated(cmX * left * 0.05);
    return layout;
}

bool PrintReportLines(const std::vector<Text>& lines, const PrintMargins& margins,
                      PrintDevice& device) {
    const int pageHeight = device.PageHeight();
    const PrintLayout layout =
        ReportPrintLayout(device.DotsPerInchX(), device.DotsPerInchY(), pageHeight, margins);
    device.SetFontSize(layout.fontSize);
    if (!device.Begin())
        return false;
    bool printed = true;
    int y = layout.topEdge;
    for (const Text& line : lines) {
        if (line == kPageBreakLine) {
            printed = device.NewPage();
            y = layout.topEdge;
        } else {
            // A line that would leave the sheet goes on a new page, unless the page is still
            // empty and the line could go nowhere better.
            if (y > layout.topEdge && y + layout.lineStep > pageHeight) {
                printed = device.NewPage();
                y = layout.topEdge;
            }
            printed = printed && device.TextOut(layout.leftEdge, y, line);
            y += layout.lineStep;
        }
        if (!printed)
            break;
    }
    const bool ended = device.End();
    return printed && ended;
}

} // namespace tarvio
