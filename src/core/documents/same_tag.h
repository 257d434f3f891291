#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tarvio {

// Whether two tags are the same, compared in two overlapping words from either end, each within
// the tags: no loop whose end depends on the length, which changes from one tag to the next.
inline bool SameTag(std::u16string_view a, std::u16string_view b) {
    const size_t size = a.size();
    if (size != b.size())
        return false;
    const auto same = [&](size_t from, auto word) {
        decltype(word) left = 0;
        decltype(word) right = 0;
        std::memcpy(&left, a.data() + from, sizeof word);
        std::memcpy(&right, b.data() + from, sizeof word);
        return left == right;
    };
    // Four units a word: a tag of 4 to 16 units takes two words, or four.
    constexpr size_t kWord = sizeof(uint64_t) / sizeof(char16_t);
    if (size >= 2 * kWord)
        return same(0, uint64_t{}) && same(kWord, uint64_t{}) &&
               same(size - 2 * kWord, uint64_t{}) && same(size - kWord, uint64_t{}) &&
               (size <= 4 * kWord ||
                a.substr(2 * kWord, size - 4 * kWord) == b.substr(2 * kWord, size - 4 * kWord));
    if (size >= kWord)
        return same(0, uint64_t{}) && same(size - kWord, uint64_t{});
    if (size >= 2)
        return same(0, uint32_t{}) && same(size - 2, uint32_t{});
    return size == 0 || a[0] == b[0];
}

} // namespace tarvio
