#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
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

// A file's bytes as 16-bit units in the machine's order, read straight into them: on a
// little-endian machine the units of a little-endian file as they are. An odd trailing byte is
// not part of them. They are followed by kUnitSlack units of 0: room for a scan that reads a
// block of units at a time to read past the last one.
inline constexpr std::size_t kUnitSlack = 64;
struct FileUnits {
    std::unique_ptr<char16_t[]> units;
    std::size_t size = 0;
};
// As ReadFileBytes, into units.
std::optional<FileUnits> ReadFileUnits(const std::filesystem::path& path);

} // namespace tarvio
