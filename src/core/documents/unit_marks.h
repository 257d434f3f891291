#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tarvio {

// The marks of the scan among a document's units, one bit a unit: the "<", the ">" and the
// breaks (TAB, LF, CR), found once for the whole document, 64 units at a time. A search finds
// the next mark with a few bit operations, and the marks of a line are taken at once, as bits
// from where it starts. The units are followed by at least 64 units of slack that hold no mark.
// Where the processor has AVX2, 32 units a comparison.
class UnitMarks {
public:
    static constexpr size_t kBlock = 64;

    // The marks of 64 units, bit 0 for the first; left unset until given, so that the marks of
    // a document are never filled twice.
    struct Bits {
        uint64_t openings;
        uint64_t closings;
        uint64_t breaks;
    };

    bool Found() const { return blocks_ != nullptr; }
    // The marks of the units [0, size).
    void Find(const char16_t* units, size_t size);
    // The units changed: their marks are found again.
    void Forget() {
        blocks_.reset();
        count_ = 0;
    }

    // The marks of the 64 units from `at` on, `at` within the units.
    Bits At(size_t at) const {
        const Bits& low = blocks_[at / kBlock];
        const Bits& high = blocks_[at / kBlock + 1];
        const size_t shift = at % kBlock;
        // The high block's bits move in by 64 - shift places, none when shift is 0.
        const auto joined = [shift](uint64_t lowBits, uint64_t highBits) {
            return lowBits >> shift | (highBits << 1) << (kBlock - 1 - shift);
        };
        return {joined(low.openings, high.openings), joined(low.closings, high.closings),
                joined(low.breaks, high.breaks)};
    }

    // The first position from `from` on whose unit is a "<"; `end` when there is none before it.
    size_t NextOpening(size_t from, size_t end) const {
        size_t block = from / kBlock;
        uint64_t ahead = blocks_[block].openings >> (from % kBlock) << (from % kBlock);
        while (ahead == 0) {
            if (++block == count_)
                return end;
            ahead = blocks_[block].openings;
        }
        const size_t found = block * kBlock + static_cast<size_t>(std::countr_zero(ahead));
        return found < end ? found : end;
    }

private:
    // The marks of each block of 64 units, and of one past the last, which has none: every one
    // written by Find, none filled before.
    std::unique_ptr<Bits[]> blocks_;
    size_t count_ = 0;
};

} // namespace tarvio
