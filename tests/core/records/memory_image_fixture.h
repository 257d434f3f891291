#pragma once

#include "core/records/memory_image.h"
#include "core/records/record_header.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>

namespace tarvio::test {

using DeviceBytes = std::array<uint8_t, 4>;

// The device float of a single: the IEEE fields reordered, exponent byte first.
inline DeviceBytes DeviceBytesOf(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    return {static_cast<uint8_t>(bits >> 23),
            static_cast<uint8_t>((bits >> 24 & 0x80u) | (bits >> 16 & 0x7Fu)),
            static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
}

// Lays samples into a memory image from the first sample offset on.
class ImageBuilder {
public:
    // Seconds, minutes, hours and day as the instrument stores them.
    ImageBuilder& Time(uint8_t hour, uint8_t minute, uint8_t second, uint8_t day) {
        return Bytes({second, minute, hour, day});
    }
    ImageBuilder& Value(float value) { return Float(DeviceBytesOf(value)); }
    ImageBuilder& Float(const DeviceBytes& bytes) {
        return Bytes({bytes[0], bytes[1], bytes[2], bytes[3]});
    }
    ImageBuilder& Bytes(std::initializer_list<uint8_t> bytes) {
        for (const uint8_t byte : bytes)
            image.Bytes()[end_++] = byte;
        return *this;
    }
    uint16_t End() const { return static_cast<uint16_t>(end_); }

    MemoryImage image;

private:
    uint32_t end_ = MemoryImage::kFirstSample;
};

// The shipped catalogue, English, the point as decimal separator; all given back afterwards.
class MemoryImageFixture : public testing::Test {
protected:
    ScopedProgramFolder folder_{BuiltProgramFolder() / ""};
    ScopedLocale locale_{UserLocale{}};
    ScopedMessageCatalogue catalogue_{0};
};

} // namespace tarvio::test
