#include "core/output/axis_steps.h"
#include "support/axis_ticks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tarvio {
namespace {

using test::TickCount;

TEST(RoundStepUp, TakesTheSmallestOneTwoOrFiveOfADecadeAtLeastTheGivenStep) {
    const struct {
        double least;
        double step;
    } cases[] = {
        {1, 1},
        {1.01, 2},
        {2, 2},
        {2.5, 5},
        {5, 5},
        {5.1, 10},
        {0.3, 0.5},
        {0.11, 0.2},
        {0.1, 0.1},
        {7e5, 1e6},
        {1.2e-7, 2e-7},
        {4.2e12, 5e12},
        {3.5e-6, 5e-6},   // the decimal, not five times a power of ten
        {7e-6, 1e-5},     // nor ten times one
        {1.5e300, 2e300}, // beyond the powers of ten that doubles hold exactly
        {2 + 4e-15, 2},   // past a step in the last digits only
        {std::numeric_limits<double>::min(), 5e-308},
        {1.7e308, std::numeric_limits<double>::infinity()},
        // Nothing to round: given back as it is.
        {0, 0},
        {-3, -3},
        {1e-310, 1e-310},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundStepUp(c.least), c.step) << c.least;
    EXPECT_TRUE(std::isinf(RoundStepUp(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(RoundStepUp(std::nan(""))));
}

TEST(ValueAxisStep, GivesAboutTenTicksOfARoundStep) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        AxisBounds bounds;
        double step; // 0: none
    } cases[] = {
        {{0, 1}, 0.1},          // an empty chart
        {{-5, 25}, 5},          // 3 rounds up to 5
        {{19, 21}, 0.2},        // a flat curve's band in kPa
        {{15, 27}, 2},          // 1.2 rounds up to 2
        {{0, 5399}, 1000},      // 539.9
        {{-2e6, 4e6}, 1e6},     // exactly a tenth
        {{1, 1}, 0},            // no span
        {{2, 1}, 0},            // upside down
        {{0, infinity}, 0},     // no finite span
        {{std::nan(""), 1}, 0}, // not a number
    };
    for (const auto& c : cases) {
        const auto step = ValueAxisStep(c.bounds);
        if (c.step == 0) {
            EXPECT_FALSE(step.has_value()) << c.bounds.minimum << " " << c.bounds.maximum;
            continue;
        }
        ASSERT_TRUE(step.has_value()) << c.bounds.minimum << " " << c.bounds.maximum;
        EXPECT_EQ(*step, c.step) << c.bounds.minimum << " " << c.bounds.maximum;
    }
}

TEST(ValueAxisStep, KeepsTheTicksFewThroughAnyRunOfZooms) {
    // Around the middle of an axis: 20 right-clicks that double it, 60 presses of Zoom Out or
    // Zoom In by 1.2.
    const struct {
        double factor;
        int times;
    } zooms[] = {{2, 20}, {1.2, 60}, {1 / 1.2, 60}};
    const AxisBounds starts[] = {{0, 1}, {15, 27}, {-2e6, 4e6}, {6.501, 16.998}, {0.3, 0.30001}};
    for (const auto [factor, times] : zooms)
        for (const AxisBounds& start : starts) {
            AxisBounds bounds = start;
            for (int zoom = 1; zoom <= times; ++zoom) {
                const double middle = (bounds.minimum + bounds.maximum) / 2;
                const double half = (bounds.maximum - bounds.minimum) / 2 * factor;
                bounds = {middle - half, middle + half};
                const auto step = ValueAxisStep(bounds);
                ASSERT_TRUE(step.has_value()) << factor << " " << zoom;
                const double ticks = TickCount(bounds, *step);
                ASSERT_GE(ticks, 4) << factor << " " << zoom << " from " << start.minimum;
                ASSERT_LE(ticks, test::kMostValueTicks)
                    << factor << " " << zoom << " from " << start.minimum;
                EXPECT_EQ(RoundStepUp(*step), *step);
            }
        }
}

TEST(AxisLabelStep, TakesTheSmallestRoundStepAtWhichLabelsFit) {
    // A label needs its width and a gap of 8 pixels.
    const struct {
        double pixelsPerUnit;
        double labelWidth;
        double least;
        double step;
    } cases[] = {
        {100, 50, 1, 1},                      // room for every label
        {30, 50, 1, 2},                       // 58 / 30 = 1.93
        {20, 50, 1, 5},                       // 2.9
        {10, 50, 1, 10},                      // 5.8
        {4, 100, 1, 50},                      // 27
        {0.2, 100, 1, 1000},                  // 540
        {0.116, 50, 1, 500},                  // exactly 500
        {1000, 0, 0.01, 0.01}, {0, 50, 1, 1}, // no room known yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(AxisLabelStep(c.pixelsPerUnit, c.labelWidth, c.least), c.step)
            << c.pixelsPerUnit << " " << c.labelWidth;
}

} // namespace
} // namespace tarvio
