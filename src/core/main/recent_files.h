#pragma once

#include "core/common/text.h"

#include <cstddef>
#include <vector>

namespace tarvio {

// The files of File > Recent files: the projects, records and quick records last opened or saved.
inline constexpr size_t kRecentFiles = 8;

// The list with the file first, an earlier place of the same file dropped, and at most
// kRecentFiles long. An empty name changes nothing.
std::vector<Text> WithRecentFile(const std::vector<Text>& files, const Text& file);

// The list without the file.
std::vector<Text> WithoutRecentFile(const std::vector<Text>& files, const Text& file);

} // namespace tarvio
