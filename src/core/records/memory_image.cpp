#include "core/records/memory_image.h"

#include <bit>

namespace tarvio {

float DeviceFloat(uint8_t exponent, uint8_t signAndHigh, uint8_t middle, uint8_t low) {
    const uint32_t sign = static_cast<uint32_t>(signAndHigh & 0x80u) << 24;
    const uint32_t bits = sign | static_cast<uint32_t>(exponent) << 23 |
                          static_cast<uint32_t>(signAndHigh & 0x7Fu) << 16 |
                          static_cast<uint32_t>(middle) << 8 | low;
    return std::bit_cast<float>(bits);
}

float DeviceFloatAt(const MemoryImage& image, uint32_t offset) {
    return DeviceFloat(image.Byte(offset), image.Byte(offset + 1), image.Byte(offset + 2),
                       image.Byte(offset + 3));
}

} // namespace tarvio
