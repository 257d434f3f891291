#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tarvio {

// The marks of the scan among a document's units, one bit a unit: the "<", the ">" and the
// breaks (TAB, LF, CR), found once for the whole document, 64 units at a time. A search finds
// the next mark with a few bit operations, and the marks of a line are taken at once, as bits
// from where it starts. The units are followed by at least 64 units of slack that hold no mark.
class UnitMarks {
public:
    static constexpr size_t kBlock = 64;

    // The marks of 64 units, bit 0 for the first.
    struct Bits {
        uint64_t openings = 0;
        uint64_t closings = 0;
        uint64_t breaks = 0;
    };

    bool Found() const { return !blocks_.empty(); }
    // The marks of the units [0, size).
    void Find(const char16_t* units, size_t size) {
        blocks_.resize(size / kBlock + 2);
        for (size_t block = 0; block + 1 < blocks_.size(); ++block)
            blocks_[block] = BlockBits(units + block * kBlock);
        blocks_.back() = {};
    }
    // The units changed: their marks are found again.
    void Forget() { blocks_.clear(); }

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
            if (++block == blocks_.size())
                return end;
            ahead = blocks_[block].openings;
        }
        const size_t found = block * kBlock + static_cast<size_t>(std::countr_zero(ahead));
        return found < end ? found : end;
    }

private:
    // The marks of the 64 units from `units` on.
    static Bits BlockBits(const char16_t* units);

    // The marks of each block of 64 units, and of one past the last, which has none.
    std::vector<Bits> blocks_;
};

#ifdef __SSE2__

inline UnitMarks::Bits UnitMarks::BlockBits(const char16_t* units) {
    // Every mark is below 0x80, so the units packed into bytes with saturation keep them, and
    // every other unit becomes a byte that is none (0 or 0xFF): sixteen units a comparison.
    const __m128i openings = _mm_set1_epi8('<');
    const __m128i closings = _mm_set1_epi8('>');
    const __m128i tabs = _mm_set1_epi8('\t');
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    uint64_t openingMarks = 0;
    uint64_t closingMarks = 0;
    uint64_t breakMarks = 0;
    const auto* at = reinterpret_cast<const __m128i*>(units);
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes =
            _mm_packus_epi16(_mm_loadu_si128(at + 2 * part), _mm_loadu_si128(at + 2 * part + 1));
        const auto bits = [](__m128i found) -> uint64_t {
            return static_cast<uint32_t>(_mm_movemask_epi8(found));
        };
        const int shift = 16 * part;
        openingMarks |= bits(_mm_cmpeq_epi8(bytes, openings)) << shift;
        closingMarks |= bits(_mm_cmpeq_epi8(bytes, closings)) << shift;
        breakMarks |= bits(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tabs),
                                                     _mm_cmpeq_epi8(bytes, lineFeeds)),
                                        _mm_cmpeq_epi8(bytes, returns)))
                      << shift;
    }
    return {openingMarks, closingMarks, breakMarks};
}

#else

inline UnitMarks::Bits UnitMarks::BlockBits(const char16_t* units) {
    Bits bits;
    for (size_t i = 0; i < kBlock; ++i) {
        const char16_t c = units[i];
        bits.openings |= uint64_t{c == u'<'} << i;
        bits.closings |= uint64_t{c == u'>'} << i;
        bits.breaks |= uint64_t{c == u'\t' || c == u'\n' || c == u'\r'} << i;
    }
    return bits;
}

#endif

} // namespace tarvio
