#include "core/main/window_placement.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace tarvio {
namespace {

constexpr ScreenSize kWanted{898, 725};
constexpr ScreenSize kMinimum{800, 560};
constexpr FrameExtents kFrame{4, 30, 4, 4};

struct PlacementCase {
    const char* screen;
    ScreenRect available;
    ScreenRect client;
};

class FirstWindowGeometryTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FirstWindowGeometryTable, KeepsTheWholeFrameOnTheAvailableArea) {
    const PlacementCase& c = GetParam();
    const ScreenRect client = FirstWindowGeometry(kWanted, kMinimum, kFrame, c.available);
    EXPECT_EQ(client.left, c.client.left);
    EXPECT_EQ(client.top, c.client.top);
    EXPECT_EQ(client.width, c.client.width);
    EXPECT_EQ(client.height, c.client.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstWindowGeometryTable,
    ::testing::Values(
        // Room for the whole size: centred, frame included.
        PlacementCase{"1920x1080", {0, 0, 1920, 1080}, {511, 190, 898, 725}},
        // 768 high less a panel of 40: the height shrinks to what the frame leaves.
        PlacementCase{"1366x768 with a panel", {0, 0, 1366, 728}, {234, 30, 898, 694}},
        // 1024x600: the height goes down to the minimum, and the frame still fits.
        PlacementCase{"1024x600", {0, 0, 1024, 600}, {63, 30, 898, 566}},
        // 1920x1080 at 150 %: 1280x720 logical pixels, a panel at the top.
        PlacementCase{"1920x1080 at 150 %", {0, 27, 1280, 693}, {191, 57, 898, 659}},
        // A second screen to the right: the window lands on it, not on the first.
        PlacementCase{"second screen", {1920, 0, 1024, 768}, {1983, 34, 898, 725}},
        // Smaller than the minimum: the minimum, with the title bar's corner on the screen.
        PlacementCase{"640x480", {0, 0, 640, 480}, {4, 30, 800, 560}}),
    [](const auto& testCase) {
        std::string name;
        for (const char* c = testCase.param.screen; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

struct KeptCase {
    const char* name;
    ScreenRect kept;
    ScreenRect available;
    ScreenRect client;
};

TEST(KeptWindowGeometry, MovesAndShrinksTheKeptPlaceTheLeastToPutTheFrameOnTheArea) {
    const KeptCase cases[] = {
        // On the screen as it was: kept as it is.
        {"on the screen", {100, 80, 900, 600}, {0, 0, 1920, 1080}, {100, 80, 900, 600}},
        // The title bar above the top: moved down until the frame's top is on the area.
        {"above the top", {100, 10, 900, 600}, {0, 0, 1920, 1080}, {100, 30, 900, 600}},
        // Kept on a second screen that is gone: moved back to the right edge of the first.
        {"screen gone", {2100, 80, 900, 600}, {0, 0, 1920, 1080}, {1016, 80, 900, 600}},
        // Left of the area: its left frame on the area's left edge.
        {"left of the area", {-300, 80, 900, 600}, {0, 0, 1920, 1080}, {4, 80, 900, 600}},
        // Larger than a smaller screen now: shrunk to the room the frame leaves, then moved.
        {"1024x600", {300, 200, 1000, 640}, {0, 0, 1024, 600}, {20, 30, 1000, 566}},
        // Never below the window's minimum: the top-left corner stays on the area.
        {"640x480", {50, 50, 1000, 700}, {0, 0, 640, 480}, {4, 30, 800, 560}},
        // An area that does not start at 0: a panel at the top.
        {"panel at the top", {200, 0, 898, 700}, {0, 27, 1280, 693}, {200, 57, 898, 659}},
    };
    for (const KeptCase& c : cases) {
        const ScreenRect client = KeptWindowGeometry(c.kept, kMinimum, kFrame, c.available);
        EXPECT_EQ(client.left, c.client.left) << c.name;
        EXPECT_EQ(client.top, c.client.top) << c.name;
        EXPECT_EQ(client.width, c.client.width) << c.name;
        EXPECT_EQ(client.height, c.client.height) << c.name;
    }
}

} // namespace
} // namespace tarvio
