#include "core/records/memory_image.h"

#include <bit>

namespace tarvio {

uint32_t MemoryImage::Word(uint32_t offset) const {
    // Every sample lies within the buffer, so its four bytes take one test; only bytes that run
    // past the buffer are tested one by one.
    if (offset <= bytes_.size() - 4) {
        const uint8_t* bytes = bytes_.data() + offset;
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    }
    return Byte(offset) | Byte(offset + 1) << 8 | Byte(offset + 2) << 16 |
           static_cast<uint32_t>(Byte(offset + 3)) << 24;
}

float DeviceFloat(uint8_t exponent, uint8_t signAndHigh, uint8_t middle, uint8_t low) {
    const uint32_t sign = static_cast<uint32_t>(signAndHigh & 0x80u) << 24;
    const uint32_t bits = sign | static_cast<uint32_t>(exponent) << 23 |
                          static_cast<uint32_t>(signAndHigh & 0x7Fu) << 16 |
                          static_cast<uint32_t>(middle) << 8 | low;
    return std::bit_cast<float>(bits);
}

float DeviceFloatAt(const MemoryImage& image, uint32_t offset) {
    return DeviceFloatOf(image.Word(offset));
}

float DeviceFloatOf(uint32_t word) {
    return DeviceFloat(static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
                       static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24));
}

} // namespace tarvio
