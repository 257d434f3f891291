#include "core/documents/same_tag.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvio {
namespace {

// Tags of every length up to past the four words of the fast path: equal ones are the same, and
// a tag differing from another in any one unit, or in its length, is not.
TEST(SameTag, TellsTagsApartByEveryUnitAndTheLength) {
    for (size_t size = 0; size <= 40; ++size) {
        std::u16string tag;
        for (size_t i = 0; i < size; ++i)
            tag.push_back(static_cast<char16_t>(u'A' + i % 26));
        const std::u16string same = tag;
        EXPECT_TRUE(SameTag(tag, same)) << size;
        for (size_t i = 0; i < size; ++i) {
            std::u16string other = tag;
            other[i] = u'_';
            EXPECT_FALSE(SameTag(tag, other)) << size << " at " << i;
            // Only the high byte of the unit differs.
            other[i] = static_cast<char16_t>(tag[i] | 0x100);
            EXPECT_FALSE(SameTag(tag, other)) << size << " at " << i;
        }
        EXPECT_FALSE(SameTag(tag, tag + u"A")) << size;
        if (size > 0) {
            EXPECT_FALSE(SameTag(tag, std::u16string_view(tag).substr(1))) << size;
        }
    }
}

} // namespace
} // namespace tarvio
