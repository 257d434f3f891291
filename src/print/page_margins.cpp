/*
 * Converts margins from millimetres to a device's dots and takes them off a page rectangle.
 */
#include "print/page_margins.h"

#include <algorithm>

namespace tarvio::print {

namespace {

constexpr double kMillimetresPerInch = 25.4;

} // namespace

QRectF WithinMargins(const QRectF& page, const QMarginsF& millimetres, double dotsPerInchX,
                     double dotsPerInchY) {
    const double dotsX = dotsPerInchX / kMillimetresPerInch;
    const double dotsY = dotsPerInchY / kMillimetresPerInch;
    const auto clamp = [](double mm) { return std::clamp(mm, 0.0, 100.0); };
    const QRectF within =
        page.adjusted(clamp(millimetres.left()) * dotsX, clamp(millimetres.top()) * dotsY,
                      -clamp(millimetres.right()) * dotsX, -clamp(millimetres.bottom()) * dotsY);
    // Margins that meet or cross leave no valid rectangle: 100 mm on both sides of a page 150 mm
    // wide would give a width of -50 mm.
    return within.isValid() ? within : page;
}

} // namespace tarvio::print
