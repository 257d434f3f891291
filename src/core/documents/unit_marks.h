#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tarvio {

// The marks of the scan among a document's units, found a block of 64 units at a time and kept
// as one bit a unit: the "<", the ">" and the breaks (TAB, LF, CR). A search finds the next mark
// of a kind with a few bit operations, and looks at the units of a block once. The units are
// followed by at least 64 units of slack that hold no mark.
class UnitMarks {
public:
    static constexpr size_t kBlock = 64;

    // The units changed from `from` on: their marks are found again.
    void Forget() { block_ = kNone; }

    // The first position from `from` on whose unit is a "<"; `end` when there is none before it.
    size_t NextOpening(const char16_t* units, size_t from, size_t end) {
        return Next(units, from, end, [](const UnitMarks& m) { return m.openings_; });
    }
    // The first ">" or break.
    size_t NextClosingOrBreak(const char16_t* units, size_t from, size_t end) {
        return Next(units, from, end, [](const UnitMarks& m) { return m.closings_ | m.breaks_; });
    }
    // The first "<" or break.
    size_t NextOpeningOrBreak(const char16_t* units, size_t from, size_t end) {
        return Next(units, from, end, [](const UnitMarks& m) { return m.openings_ | m.breaks_; });
    }
    // The first unit that is not a break.
    size_t NextNonBreak(const char16_t* units, size_t from, size_t end) {
        return Next(units, from, end, [](const UnitMarks& m) { return ~m.breaks_; });
    }

private:
    static constexpr size_t kNone = ~size_t{0};

    template <typename Marks>
    size_t Next(const char16_t* units, size_t from, size_t end, Marks marks) {
        while (from < end) {
            const size_t block = from & ~(kBlock - 1);
            if (block != block_)
                Find(units, block);
            const uint64_t ahead = marks(*this) >> (from - block);
            if (ahead != 0) {
                const size_t found = from + static_cast<size_t>(std::countr_zero(ahead));
                return found < end ? found : end;
            }
            from = block + kBlock;
        }
        return end;
    }
    // The marks of the block of units from `block` on.
    void Find(const char16_t* units, size_t block);

    size_t block_ = kNone;
    uint64_t openings_ = 0;
    uint64_t closings_ = 0;
    uint64_t breaks_ = 0;
};

#ifdef __SSE2__

inline void UnitMarks::Find(const char16_t* units, size_t block) {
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
    const auto* at = reinterpret_cast<const __m128i*>(units + block);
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
    block_ = block;
    openings_ = openingMarks;
    closings_ = closingMarks;
    breaks_ = breakMarks;
}

#else

inline void UnitMarks::Find(const char16_t* units, size_t block) {
    block_ = block;
    openings_ = closings_ = breaks_ = 0;
    for (size_t i = 0; i < kBlock; ++i) {
        const char16_t c = units[block + i];
        openings_ |= uint64_t{c == u'<'} << i;
        closings_ |= uint64_t{c == u'>'} << i;
        breaks_ |= uint64_t{c == u'\t' || c == u'\n' || c == u'\r'} << i;
    }
}

#endif

} // namespace tarvio
