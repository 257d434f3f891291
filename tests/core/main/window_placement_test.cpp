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

} // namespace
} // namespace tarvio
