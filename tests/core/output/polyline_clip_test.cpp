/*
 * Checks that ClippedPolyline cuts a line to a rectangle and returns the parts inside as separate
 * pieces, with new points where the line crosses the edges.
 */
#include "core/output/polyline_clip.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvio {
namespace {

using Pieces = std::vector<std::vector<PlotPoint>>;

// Used for failure messages: one pair of brackets for each piece shows where the line was split.
std::string Shown(const Pieces& pieces) {
    std::string text;
    for (const auto& piece : pieces) {
        text += "[";
        for (const PlotPoint& point : piece)
            text += " " + std::to_string(point.x) + "," + std::to_string(point.y);
        text += " ]";
    }
    return text;
}

TEST(ClippedPolyline, KeepsWhatLiesWithinTheBoundsCutWhereTheLineCrossesThem) {
    // The part shown: samples 0 to 10, values 0 to 10.
    const AxisBounds x{0, 10};
    const AxisBounds y{0, 10};
    const struct {
        const char* what;
        std::vector<PlotPoint> points;
        // Leaving and coming back starts a new piece: from 2,0 to 4,20 the line meets the top
        // halfway, at 3,10, and returns at 5,10. From 9,12 to 12,9 it misses the corner 10,10, so
        // nothing remains.
        Pieces pieces;
    } cases[] = {
        {"all inside", {{1, 1}, {5, 5}, {9, 2}}, {{{1, 1}, {5, 5}, {9, 2}}}},
        {"in from the left, out to the right",
         {{-10, 5}, {5, 5}, {20, 5}},
         {{{0, 5}, {5, 5}, {10, 5}}}},
        {"over the top and back",
         {{2, 0}, {4, 20}, {6, 0}},
         {{{2, 0}, {3, 10}}, {{5, 10}, {6, 0}}}},
        {"past a corner", {{9, 12}, {12, 9}}, {}},
        {"through a corner", {{-1, 11}, {1, 9}}, {{{0, 10}, {1, 9}}}},
        {"across without a point inside", {{-5, -5}, {15, 15}}, {{{0, 0}, {10, 10}}}},
        {"all outside", {{-5, 1}, {-1, 9}, {-3, 20}}, {}},
        {"on the bounds", {{0, 0}, {10, 10}}, {{{0, 0}, {10, 10}}}},
        {"one point inside", {{5, 5}}, {{{5, 5}}}},
        {"one point outside", {{15, 5}}, {}},
        {"none", {}, {}},
    };
    // Compared without a tolerance, so the cases use crossings that come out exact.
    for (const auto& c : cases)
        EXPECT_EQ(ClippedPolyline(c.points, x, y), c.pieces)
            << c.what << ": " << Shown(ClippedPolyline(c.points, x, y));
}

} // namespace
} // namespace tarvio
