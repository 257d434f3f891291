#pragma once

#include "core/common/file_bytes.h"
#include "support/test_folders.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarvio::test {

// What a path may name instead of a document; every reader must refuse each of them at once.
enum class NotAFile { Device, Fifo, Folder, Oversized };

// A device or a FIFO can be put at any path only on POSIX systems.
#ifdef _WIN32
inline constexpr NotAFile kNotFiles[] = {NotAFile::Folder, NotAFile::Oversized};
#else
inline constexpr NotAFile kNotFiles[] = {NotAFile::Device, NotAFile::Fifo, NotAFile::Folder,
                                         NotAFile::Oversized};
#endif

inline void PrintTo(NotAFile kind, std::ostream* out) {
    const char* names[] = {"Device", "Fifo", "Folder", "Oversized"};
    *out << names[static_cast<int>(kind)];
}

// Puts one at the path: a link to /dev/zero (no end), a FIFO that nobody writes (opening it for
// reading waits), a folder, or a regular file one byte over the limit that begins with head, a
// document the reader would take if it were shorter.
inline void MakeNotAFile(NotAFile kind, const std::filesystem::path& at,
                         const std::string& head = {}) {
    switch (kind) {
#ifdef _WIN32
    case NotAFile::Device:
    case NotAFile::Fifo:
        throw std::logic_error("no device or FIFO at a path of one's choosing on Windows");
#else
    case NotAFile::Device:
        std::filesystem::create_symlink("/dev/zero", at);
        return;
    case NotAFile::Fifo:
        if (::mkfifo(at.c_str(), 0600) != 0)
            throw std::runtime_error("mkfifo " + at.string());
        return;
#endif
    case NotAFile::Folder:
        std::filesystem::create_directory(at);
        return;
    case NotAFile::Oversized:
        WriteBytes(at, head);
        std::filesystem::resize_file(at, kMaxFileBytes + 1);
        return;
    }
}

} // namespace tarvio::test
