#include "common/file_bytes.h"

#include <algorithm>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvio {

#ifdef _WIN32

namespace {

// Closes the handle on every path.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Up to limit bytes from the handle's position to its end, read straight into room made for the
// size expected and one byte more; nothing on a read error.
std::optional<std::string> ReadUpTo(HANDLE file, std::size_t expected, std::size_t limit) {
    constexpr std::size_t kLeastRoom = 64 * 1024;
    std::string bytes(std::min(expected + 1, limit), '\0');
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            if (size >= limit)
                break;
            bytes.resize(std::min(limit, std::max(2 * size, kLeastRoom)));
        }
        DWORD count = 0;
        if (!ReadFile(file, bytes.data() + size, static_cast<DWORD>(bytes.size() - size), &count,
                      nullptr))
            return std::nullopt;
        if (count == 0)
            break;
        size += count;
    }
    bytes.resize(size);
    return bytes;
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    // A folder does not open without backup semantics; a device, a pipe or a console does, and
    // is told by the type of the handle itself, so the path cannot change between the check and
    // the read. Others may go on writing, renaming or deleting the file meanwhile.
    const Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE || GetFileType(file.Get()) != FILE_TYPE_DISK)
        return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 ||
        static_cast<std::uintmax_t>(size.QuadPart) > kMaxFileBytes)
        return std::nullopt;
    // One byte more than allowed tells a file that grew since.
    auto bytes = ReadUpTo(file.Get(), static_cast<std::size_t>(size.QuadPart), kMaxFileBytes + 1);
    if (!bytes || bytes->size() > kMaxFileBytes)
        return std::nullopt;
    return bytes;
}

#else

namespace {

// Closes the descriptor on every path.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

// Up to limit bytes from the descriptor's position to its end, read straight into room made for
// the size expected and one byte more; nothing on a read error.
std::optional<std::string> ReadUpTo(int fd, std::size_t expected, std::size_t limit) {
    constexpr std::size_t kLeastRoom = 64 * 1024;
    std::string bytes(std::min(expected + 1, limit), '\0');
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            if (size >= limit)
                break;
            bytes.resize(std::min(limit, std::max(2 * size, kLeastRoom)));
        }
        const ssize_t count = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        size += static_cast<std::size_t>(count);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer; the type is then checked on the
    // descriptor itself, so the path cannot change between the check and the read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > kMaxFileBytes)
        return std::nullopt;
    // One byte more than allowed tells a file that grew since fstat.
    auto bytes = ReadUpTo(file.Get(), static_cast<std::size_t>(status.st_size), kMaxFileBytes + 1);
    if (!bytes || bytes->size() > kMaxFileBytes)
        return std::nullopt;
    return bytes;
}

#endif

} // namespace tarvio
