/*
 * Checks the conversion between the device's four byte floats and the float of the host, and how
 * such values are fetched from a memory image. The first byte holds the exponent, the top bit of
 * the second is the sign, and the rest is the fraction with its high bits first.
 */
#include "core/records/memory_image_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvio {
namespace {

// For 2.5, which is 1.25 * 2^1, the exponent byte is 127 + 1 = 0x80 and the fraction 0.25 gives
// 0x20; the sign bit turns that into 0xA0 for -2.5. Both directions are checked, so the test
// helper that builds images agrees with the decoder.
TEST(DeviceFloat, ReordersTheFieldsOfASingle) {
    const struct {
        test::DeviceBytes bytes;
        float value;
    } cases[] = {
        {{0x7F, 0x00, 0x00, 0x00}, 1.0f},
        {{0x80, 0x20, 0x00, 0x00}, 2.5f},
        {{0x80, 0xA0, 0x00, 0x00}, -2.5f},
        {{0x88, 0x7A, 0x00, 0x00}, 1000.0f},
        {{0x00, 0x00, 0x00, 0x00}, 0.0f},
        {{0x7B, 0x4C, 0xCC, 0xCD}, 0.1f},
        {{0xFE, 0x7F, 0xFF, 0xFF}, std::numeric_limits<float>::max()},
        {{0x00, 0x00, 0x00, 0x01}, std::numeric_limits<float>::denorm_min()},
        {{0x01, 0x00, 0x00, 0x00}, std::numeric_limits<float>::min()},
    };
    for (const auto& c : cases) {
        const auto& b = c.bytes;
        EXPECT_EQ(DeviceFloat(b[0], b[1], b[2], b[3]), c.value) << c.value;
        EXPECT_EQ(test::DeviceBytesOf(c.value), c.bytes) << c.value;
    }
}

TEST(DeviceFloat, KeepsTheSignOfZeroAndTheSpecialValues) {
    // Compared with ==, -0 equals 0, so only the sign bit shows that it was kept.
    EXPECT_TRUE(std::signbit(DeviceFloat(0x00, 0x80, 0x00, 0x00)));
    EXPECT_EQ(DeviceFloat(0xFF, 0x00, 0x00, 0x00), std::numeric_limits<float>::infinity());
    EXPECT_EQ(DeviceFloat(0xFF, 0x80, 0x00, 0x00), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(DeviceFloat(0xFF, 0x00, 0x00, 0x01)));
    EXPECT_TRUE(std::isnan(DeviceFloat(0xFF, 0xC0, 0x00, 0x00)));
}

TEST(DeviceFloat, IsReadFromTheImageAtItsOffset) {
    MemoryImage image;
    const uint8_t bytes[] = {0x88, 0x7A, 0x00, 0x00};
    std::copy(std::begin(bytes), std::end(bytes), image.Bytes().begin() + 5000);
    EXPECT_EQ(DeviceFloatAt(image, 5000), 1000.0f);
    EXPECT_EQ(DeviceFloatAt(image, 5001), DeviceFloat(0x7A, 0, 0, 0));
    // Word puts the byte at the lowest offset into the lowest bits, so 0x88, 0x7A reads as 0x7A88.
    // DeviceFloatOf expects that order.
    EXPECT_EQ(image.Word(5000), 0x7A88u);
    EXPECT_EQ(DeviceFloatOf(image.Word(5000)), 1000.0f);
    // The bytes past the buffer read as 0.
    image.Bytes().back() = 0x88;
    EXPECT_EQ(image.Word(MemoryImage::kSize - 1), 0x88u);
    EXPECT_EQ(image.Word(MemoryImage::kSize - 4), 0x88000000u);
}

} // namespace
} // namespace tarvio
