#include "core/documents/unit_marks.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace tarvio {
namespace {

// Units drawn from the marks and from those that only look like them to a packing or a
// comparison of bytes: the same low byte with a high one ("<" | 0x100), units that saturate to
// 0 or 0xFF, vertical tab and form feed between the breaks.
std::vector<char16_t> MixedUnits(size_t size, std::mt19937& random) {
    constexpr char16_t kKinds[] = {u'<',   u'>',   u'\t',  u'\n',  u'\r',  u'a',
                                   u' ',   u'\v',  u'\f',  0x013C, 0x3C3C, 0x8000 | u'<',
                                   0xFF3E, 0x0A0A, 0x00FF, 0xFFFF, 0x0000, 0x0D00};
    std::vector<char16_t> units(size + UnitMarks::kBlock, u'\0');
    for (size_t i = 0; i < size; ++i)
        units[i] = kKinds[random() % std::size(kKinds)];
    return units;
}

// The marks of every block, whatever the processor's instructions, are the units' own: compared
// with each unit at every position a line can start from, and the next "<" from every position.
TEST(UnitMarks, MarkEveryOpeningClosingAndBreakAndNothingElse) {
    std::mt19937 random(5);
    for (const size_t size :
         {size_t{0}, size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{200}, size_t{1000}}) {
        const std::vector<char16_t> units = MixedUnits(size, random);
        UnitMarks marks;
        marks.Find(units.data(), size);
        ASSERT_TRUE(marks.Found());
        for (size_t at = 0; at < size; ++at) {
            const UnitMarks::Bits bits = marks.At(at);
            for (size_t i = 0; i < UnitMarks::kBlock; ++i) {
                // Past the units, the slack holds no mark.
                const char16_t c = at + i < size ? units[at + i] : u'\0';
                const auto bit = [&](uint64_t word) { return (word >> i & 1) != 0; };
                ASSERT_EQ(bit(bits.openings), c == u'<') << size << " " << at << "+" << i;
                ASSERT_EQ(bit(bits.closings), c == u'>') << size << " " << at << "+" << i;
                ASSERT_EQ(bit(bits.breaks), c == u'\t' || c == u'\n' || c == u'\r')
                    << size << " " << at << "+" << i;
            }
            size_t next = at;
            while (next < size && units[next] != u'<')
                ++next;
            ASSERT_EQ(marks.NextOpening(at, size), next) << size << " " << at;
        }
        marks.Forget();
        EXPECT_FALSE(marks.Found());
    }
}

} // namespace
} // namespace tarvio
