#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvio {

// The most a reader takes from one file: far more than any file the program writes, so that a
// device, a huge file or a file chosen by mistake cannot exhaust the memory.
inline constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// Every byte of a regular file of at most kMaxFileBytes. Nothing for a missing or unreadable
// path, a folder, a device, a FIFO (never waited for) or a larger file: the one way every reader
// takes a file's bytes, each then following its own "cannot open" path.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

} // namespace tarvio
