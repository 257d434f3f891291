#pragma once

#include "core/common/text.h"
#include "core/output/print_device.h"

#include <cstdint>
#include <vector>

namespace tarvio {

// Print margins in millimetres, as the settings keep them; the right one is not used.
struct PrintMargins {
    int32_t left = 25;
    int32_t top = 25;
    int32_t bottom = 25;
};

// Where the report's lines go on a device, in dots (font size in points).
struct PrintLayout {
    int lineStep = 1;
    int fontSize = 1;
    int topEdge = 0;
    int leftEdge = 0;
};

// Seventy-five line steps fill the page height less the top and bottom margins; the text starts
// at the top margin and at half the left margin. Margins count within 0..100 mm; the line step
// and the font size are at least 1. Vertical measures use the vertical resolution, horizontal
// ones the horizontal.
PrintLayout ReportPrintLayout(int dotsPerInchX, int dotsPerInchY, int pageHeight,
                              const PrintMargins& margins);

// Prints the report's lines one line step apart: a form-feed line starts a new page, as does a
// line that would reach below the page's printable area. False when the device failed; the job
// is then ended with what was printed so far, and the caller says "Print error".
bool PrintReportLines(const std::vector<Text>& lines, const PrintMargins& margins,
                      PrintDevice& device);

} // namespace tarvio
