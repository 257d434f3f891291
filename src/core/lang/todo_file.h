#pragma once

#include "core/common/text.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvio {

// The texts the lookup found no translation for, per to-do file in the order they were asked
// for, until they are written.
class ToDoLists {
public:
    void Add(const std::filesystem::path& file, std::u16string_view text);
    // The file is made anew: what was kept for it goes with it.
    void Forget(const std::filesystem::path& file);
    // Appends to each file what is kept for it, "text;\t\n" each in UTF-16LE, a new file starting
    // with the byte-order mark; then keeps nothing. Failures are ignored: the texts are then only
    // shown untranslated.
    void Write();

private:
    std::vector<std::pair<std::filesystem::path, std::vector<Text>>> lists_;
};

} // namespace tarvio
