#include "core/output/axis_view.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tarvio {
namespace {

void ExpectBounds(const AxisBounds& actual, const AxisBounds& expected) {
    const double tolerance = 1e-9 * (std::abs(expected.minimum) + std::abs(expected.maximum) + 1);
    EXPECT_NEAR(actual.minimum, expected.minimum, tolerance);
    EXPECT_NEAR(actual.maximum, expected.maximum, tolerance);
}

// The sample axis of a record of 100 samples.
constexpr AxisBounds kFull{-0.5, 99.5};

TEST(BoundedView, KeepsThePartWithinTheFullBoundsAndItsSpanWithinTheZoomLimits) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        AxisBounds wanted;
        AxisBounds shown;
    } cases[] = {
        {"inside", {10, 30}, {10, 30}},
        {"the whole", kFull, kFull},
        {"past the start", {-20.5, -0.5}, {-0.5, 19.5}},
        {"past the end", {90, 120}, {69.5, 99.5}},
        // Zoomed out, the part holds the full bounds whole.
        {"zoomed out", {-100.5, 199.5}, {-100.5, 199.5}},
        {"zoomed out off to one side", {50, 350}, {-0.5, 299.5}},
        // 10 000 times in or out at most, around the middle asked for.
        {"too far in", {50, 50.000001}, {50.0000005 - 0.005, 50.0000005 + 0.005}},
        {"too far out", {-1e9, 1e9}, {-5e5, 5e5}},
        {"upside down", {30, 10}, kFull},
        {"no width", {30, 30}, kFull},
        {"endless", {0, infinity}, kFull},
        {"not a number", {std::nan(""), 3}, kFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectBounds(BoundedView(c.wanted, kFull), c.shown);
    }
    // Without full bounds of a width there is nothing to zoom in.
    ExpectBounds(BoundedView({10, 30}, {1, 1}), {1, 1});
}

TEST(ZoomedView, KeepsTheValueZoomedAboutWhereItStood) {
    const struct {
        AxisBounds shown;
        double at;
        double factor;
        AxisBounds zoomed;
    } cases[] = {
        {kFull, 49.5, 2, {24.5, 74.5}},         // about the middle
        {kFull, 19.5, 2, {9.5, 59.5}},          // 19.5 stays at a fifth of the width
        {kFull, -0.5, 4, {-0.5, 24.5}},         // about the start
        {{9.5, 59.5}, 19.5, 0.5, {-0.5, 99.5}}, // and back
        {kFull, 49.5, 0.5, {-50.5, 149.5}},     // zoomed out
        // Out about a point near the start, holding the full bounds.
        {kFull, 9.5, 0.5, {-10.5, 189.5}},
        // Out about a point past the end, moved back to hold them.
        {kFull, 199.5, 0.5, {-100.5, 99.5}},
        // A factor that means nothing leaves the part as it was.
        {{10, 30}, 20, 0, {10, 30}},
        {{10, 30}, 20, std::nan(""), {10, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << " by " << c.factor);
        ExpectBounds(ZoomedView(c.shown, c.at, c.factor, kFull), c.zoomed);
    }
}

TEST(ZoomedView, EndsAtItsLimitsHoweverOftenItIsAsked) {
    // A thousand right-clicks once doubled the range past the largest double.
    for (const double factor : {0.5, 2.0, 1.2, 1 / 1.2}) {
        SCOPED_TRACE(factor);
        AxisBounds shown = kFull;
        for (int time = 0; time < 1000; ++time)
            shown = ZoomedView(shown, (shown.minimum + shown.maximum) / 2, factor, kFull);
        const double span = shown.maximum - shown.minimum;
        ASSERT_TRUE(std::isfinite(span));
        EXPECT_NEAR(span, factor < 1 ? 100 * kMostZoom : 100 / kMostZoom, 1e-9 * span);
    }
}

TEST(PannedView, MovesThePartAndStopsAtTheEnds) {
    const struct {
        AxisBounds shown;
        double delta;
        AxisBounds panned;
    } cases[] = {
        {{10, 30}, 5, {15, 35}},
        {{10, 30}, -5, {5, 25}},
        {{10, 30}, -50, {-0.5, 19.5}},
        {{10, 30}, 500, {79.5, 99.5}},
        // At 100 % nothing moves, nor zoomed out past the full bounds' ends.
        {kFull, 10, kFull},
        {{-100.5, 199.5}, 150, {-0.5, 299.5}},
        {{-100.5, 199.5}, 50, {-50.5, 249.5}},
        {{10, 30}, std::numeric_limits<double>::infinity(), {10, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown.minimum << " by " << c.delta);
        ExpectBounds(PannedView(c.shown, c.delta, kFull), c.panned);
    }
}

TEST(ScrollPlace, StandsForThePartShownAndMovesItBack) {
    constexpr int kSteps = 1000;
    const struct {
        AxisBounds shown;
        ScrollPlace place;
    } cases[] = {
        {kFull, {0, kSteps, 0}},
        {{-100.5, 199.5}, {0, kSteps, 0}}, // zoomed out: the handle fills the bar
        {{-0.5, 24.5}, {0, 250, 750}},
        {{24.5, 49.5}, {250, 250, 750}},
        {{74.5, 99.5}, {750, 250, 750}},
        {{49.5, 49.51}, {500, 1, 999}}, // a handle of one step at least
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.minimum);
        const ScrollPlace place = ScrollPlaceOf(c.shown, kFull, kSteps);
        EXPECT_EQ(place, c.place);
        // The handle where it stands gives back the part shown.
        if (place.maximum > 0)
            ExpectBounds(ScrolledView(place.value, c.shown, kFull, kSteps), c.shown);
    }
    // Moved, the handle keeps the span and its end shows the full end.
    ExpectBounds(ScrolledView(500, {-0.5, 24.5}, kFull, kSteps), {49.5, 74.5});
    ExpectBounds(ScrolledView(751, {-0.5, 24.33}, kFull, kSteps), {74.6, 99.43});
    ExpectBounds(ScrolledView(752, {-0.5, 24.33}, kFull, kSteps), {74.67, 99.5});
    ExpectBounds(ScrolledView(9999, {-0.5, 24.5}, kFull, kSteps), {74.5, 99.5});
    ExpectBounds(ScrolledView(-5, {24.5, 49.5}, kFull, kSteps), {-0.5, 24.5});
}

} // namespace
} // namespace tarvio
