#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvio {

// The instrument's memory as one byte image, addressed by 16-bit offsets. The buffer holds
// every offset and the 11 bytes past the last one that a sample starting just before the image
// end may use, so no sample read ever leaves it; it starts zero-filled.
class MemoryImage {
public:
    static constexpr size_t kAddressable = 65536;
    static constexpr size_t kSize = kAddressable + 11;
    // The samples follow the instrument's own data.
    static constexpr uint32_t kFirstSample = 4760;

    MemoryImage() : bytes_(kSize) {}

    // 0 for an offset past the buffer.
    uint8_t Byte(uint32_t offset) const { return offset < bytes_.size() ? bytes_[offset] : 0; }
    // The four bytes at the offset as one word, the first the lowest.
    uint32_t Word(uint32_t offset) const;
    std::span<uint8_t> Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// The instrument's 4-byte float: the exponent byte first, then the sign in bit 7 of the next
// byte above the 23 mantissa bits, as IEEE 754 single precision with its fields reordered.
// Nothing is treated specially: an exponent byte of 255 gives an infinity or a NaN.
float DeviceFloat(uint8_t exponent, uint8_t signAndHigh, uint8_t middle, uint8_t low);
// The device float at an offset of the image.
float DeviceFloatAt(const MemoryImage& image, uint32_t offset);
// The device float of the image's four bytes as MemoryImage::Word gives them.
float DeviceFloatOf(uint32_t word);

} // namespace tarvio
