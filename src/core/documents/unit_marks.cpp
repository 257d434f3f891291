/*
 * Turns a document's units into bit masks of its "<", ">" and line breaks, one Bits for each 64
 * units. Find sizes the array and passes whole blocks to the AVX2 loop where it is compiled in and
 * the processor has it, else to the loop over BlockBits, which is built either on SSE2 or on plain
 * comparisons. Each form has to give the same bits, as the searches in the header read the array
 * without knowing which one filled it.
 */
#include "core/documents/unit_marks.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TARVIO_UNIT_MARKS_AVX2 1
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvio {

namespace {

using Bits = UnitMarks::Bits;

#if defined(TARVIO_UNIT_MARKS_AVX2) || defined(__SSE2__)

// The marks of 64 units from `units` on. Every mark is below 0x80, so the units packed into
// bytes with saturation keep them, and every other unit becomes a byte that is none (0 or
// 0xFF): sixteen units a comparison.
Bits BlockBits(const char16_t* units) {
    const __m128i openings = _mm_set1_epi8('<');
    const __m128i closings = _mm_set1_epi8('>');
    const __m128i tabs = _mm_set1_epi8('\t');
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    Bits marks{};
    const auto* at = reinterpret_cast<const __m128i*>(units);
    for (int part = 0; part < 4; ++part) {
        // Saturation, not truncation, is what keeps other units out: U+013C becomes 0xFF, where
        // its low byte alone, 0x3C, would pass for a "<".
        const __m128i bytes =
            _mm_packus_epi16(_mm_loadu_si128(at + 2 * part), _mm_loadu_si128(at + 2 * part + 1));
        const auto bits = [](__m128i found) -> uint64_t {
            return static_cast<uint32_t>(_mm_movemask_epi8(found));
        };
        // Bit 5 of part 2 stands for unit 37 of the block: 16 * 2 + 5.
        const int shift = 16 * part;
        marks.openings |= bits(_mm_cmpeq_epi8(bytes, openings)) << shift;
        marks.closings |= bits(_mm_cmpeq_epi8(bytes, closings)) << shift;
        marks.breaks |= bits(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tabs),
                                                       _mm_cmpeq_epi8(bytes, lineFeeds)),
                                          _mm_cmpeq_epi8(bytes, returns)))
                        << shift;
    }
    return marks;
}

#else

Bits BlockBits(const char16_t* units) {
    Bits marks{};
    for (size_t i = 0; i < UnitMarks::kBlock; ++i) {
        const char16_t c = units[i];
        // Widened to 64 bits before the shift, as i runs up to 63, more than an int can be shifted
        // by.
        marks.openings |= uint64_t{c == u'<'} << i;
        marks.closings |= uint64_t{c == u'>'} << i;
        marks.breaks |= uint64_t{c == u'\t' || c == u'\n' || c == u'\r'} << i;
    }
    return marks;
}

#endif

void FindBlocks(const char16_t* units, size_t blocks, Bits* marks) {
    for (size_t block = 0; block < blocks; ++block)
        marks[block] = BlockBits(units + block * UnitMarks::kBlock);
}

#ifdef TARVIO_UNIT_MARKS_AVX2

__attribute__((target("avx2"))) uint64_t Avx2Bits(__m256i found) {
    // A match in the last of the 32 bytes makes the int negative; widened without the unsigned
    // step, it would set bits 32 to 63 too and mark units that hold nothing.
    return static_cast<uint32_t>(_mm256_movemask_epi8(found));
}

// As BlockBits, thirty-two units a comparison.
__attribute__((target("avx2"))) void FindBlocksAvx2(const char16_t* units, size_t blocks,
                                                    Bits* marks) {
    const __m256i openings = _mm256_set1_epi8('<');
    const __m256i closings = _mm256_set1_epi8('>');
    const __m256i tabs = _mm256_set1_epi8('\t');
    const __m256i lineFeeds = _mm256_set1_epi8('\n');
    const __m256i returns = _mm256_set1_epi8('\r');
    for (size_t block = 0; block < blocks; ++block) {
        const auto* at = reinterpret_cast<const __m256i*>(units + block * UnitMarks::kBlock);
        Bits found{};
        for (int half = 0; half < 2; ++half) {
            // The packing works within each half of the register: its quarters put back in the
            // order of the units.
            const __m256i bytes =
                _mm256_permute4x64_epi64(_mm256_packus_epi16(_mm256_loadu_si256(at + 2 * half),
                                                             _mm256_loadu_si256(at + 2 * half + 1)),
                                         0xD8);
            const int shift = 32 * half;
            found.openings |= Avx2Bits(_mm256_cmpeq_epi8(bytes, openings)) << shift;
            found.closings |= Avx2Bits(_mm256_cmpeq_epi8(bytes, closings)) << shift;
            found.breaks |=
                Avx2Bits(_mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, tabs),
                                                         _mm256_cmpeq_epi8(bytes, lineFeeds)),
                                         _mm256_cmpeq_epi8(bytes, returns)))
                << shift;
        }
        marks[block] = found;
    }
}

// Has to be asked before FindBlocksAvx2 is called, whose instructions a processor without AVX2
// cannot run. The answer is kept after the first call.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

} // namespace

void UnitMarks::Find(const char16_t* units, size_t size) {
    // For 100 units the count is 3: blocks 0 and 1 cover units 0 to 127, and block 2 stays empty.
    // For 128 units, blocks 0 to 2 are read, the last wholly from the slack.
    count_ = size / kBlock + 2;
    blocks_ = std::make_unique_for_overwrite<Bits[]>(count_);
    // The last block read reaches into the slack.
    const size_t read = count_ - 1;
#ifdef TARVIO_UNIT_MARKS_AVX2
    if (HasAvx2())
        FindBlocksAvx2(units, read, blocks_.get());
    else
        FindBlocks(units, read, blocks_.get());
#else
    FindBlocks(units, read, blocks_.get());
#endif
    // At joins a block with the one after it, so a position in the last block read needs this one.
    // It was allocated unset and must be cleared here.
    blocks_[read] = {};
}

} // namespace tarvio
