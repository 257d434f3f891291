/*
 * Checks WithinMargins against a table of cases: millimetres become dots at each axis's own
 * resolution, are held between 0 and 100, and are dropped for the whole page when they leave no
 * room.
 */
#include "print/page_margins.h"

#include <gtest/gtest.h>

namespace tarvio::print {
namespace {

struct MarginsCase {
    const char* what;
    QMarginsF millimetres;
    double dotsPerInchX;
    double dotsPerInchY;
    QRectF expected;
};

// A page of 1000 x 2000 dots; at 254 dots per inch a millimetre is 10 dots.
TEST(WithinMargins, TakesEachMarginWithinItsLimitsAtTheDevicesResolution) {
    const QRectF page(0, 0, 1000, 2000);
    // Margins are left, top, right, bottom. In the first case the width is 1000 - 100 - 300 = 600
    // and the height 2000 - 200 - 400 = 1400. In the last, 1000 + 1000 dots use up the height
    // exactly, which already counts as nothing left.
    const MarginsCase cases[] = {
        {"each margin its own", {10, 20, 30, 40}, 254, 254, QRectF(100, 200, 600, 1400)},
        {"finer down than across", {10, 20, 30, 40}, 254, 508, QRectF(100, 400, 600, 800)},
        {"below 0 as 0, above 100 mm as 100",
         {-5, 150, 0, 0},
         254,
         254,
         QRectF(0, 1000, 1000, 1000)},
        {"nothing left across: the whole page", {60, 0, 60, 0}, 254, 254, page},
        {"nothing left down: the whole page", {0, 100, 0, 100}, 254, 254, page},
    };
    for (const MarginsCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WithinMargins(page, c.millimetres, c.dotsPerInchX, c.dotsPerInchY), c.expected);
    }
}

} // namespace
} // namespace tarvio::print
