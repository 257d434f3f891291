#include "core/common/file_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvio {

namespace {

// Room for a file's bytes in a string.
class ByteRoom {
public:
    explicit ByteRoom(std::size_t size) : bytes_(size, '\0') {}
    char* Bytes() { return bytes_.data(); }
    std::size_t Size() const { return bytes_.size(); }
    void Grow(std::size_t size) { bytes_.resize(size); }
    std::string Take(std::size_t size) {
        bytes_.resize(size);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
};

// Room for a file's bytes as 16-bit units, left unfilled until the file fills it.
class UnitRoom {
public:
    explicit UnitRoom(std::size_t size) : units_(Units(size)), size_(size) {}
    char* Bytes() { return reinterpret_cast<char*>(units_.get()); }
    std::size_t Size() const { return size_; }
    void Grow(std::size_t size) {
        auto grown = Units(size);
        std::memcpy(grown.get(), units_.get(), size_);
        units_ = std::move(grown);
        size_ = size;
    }
    FileUnits Take(std::size_t size) {
        std::fill_n(units_.get() + size / 2, kUnitSlack, u'\0');
        return {std::move(units_), size / 2};
    }

private:
    // One unit more for an odd number of bytes, and the slack.
    static std::unique_ptr<char16_t[]> Units(std::size_t bytes) {
        return std::make_unique_for_overwrite<char16_t[]>(bytes / 2 + 1 + kUnitSlack);
    }

    std::unique_ptr<char16_t[]> units_;
    std::size_t size_;
};

// What a room gives once filled, or nothing.
template <typename Room> using Filled = std::optional<decltype(std::declval<Room&>().Take(0))>;

// The bytes from a file's position to its end, read by readSome (the count read, 0 at the end,
// nothing on an error) straight into room made for the size expected and one byte more, so that
// a file grown past the limit since its size was taken is told: nothing then, or on an error.
template <typename Room, typename ReadSome>
Filled<Room> ReadWhole(std::size_t expected, ReadSome readSome) {
    constexpr std::size_t kLeastRoom = 64 * 1024;
    constexpr std::size_t kLimit = kMaxFileBytes + 1;
    Room room(std::min(expected + 1, kLimit));
    std::size_t size = 0;
    while (true) {
        if (size == room.Size()) {
            if (size >= kLimit)
                break;
            room.Grow(std::min(kLimit, std::max(2 * size, kLeastRoom)));
        }
        const std::optional<std::size_t> count = readSome(room.Bytes() + size, room.Size() - size);
        if (!count)
            return std::nullopt;
        if (*count == 0)
            break;
        size += *count;
    }
    if (size > kMaxFileBytes)
        return std::nullopt;
    return room.Take(size);
}

#ifdef _WIN32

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

template <typename Room> Filled<Room> ReadRegularFile(const std::filesystem::path& path) {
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
    return ReadWhole<Room>(
        static_cast<std::size_t>(size.QuadPart),
        [&file](char* into, std::size_t room) -> std::optional<std::size_t> {
            DWORD count = 0;
            if (!ReadFile(file.Get(), into, static_cast<DWORD>(room), &count, nullptr))
                return std::nullopt;
            return count;
        });
}

#else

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

template <typename Room> Filled<Room> ReadRegularFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer; the type is then checked on the
    // descriptor itself, so the path cannot change between the check and the read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > kMaxFileBytes)
        return std::nullopt;
    return ReadWhole<Room>(static_cast<std::size_t>(status.st_size),
                           [&file](char* into, std::size_t room) -> std::optional<std::size_t> {
                               while (true) {
                                   const ssize_t count = ::read(file.Get(), into, room);
                                   if (count >= 0)
                                       return static_cast<std::size_t>(count);
                                   if (errno != EINTR)
                                       return std::nullopt;
                               }
                           });
}

#endif

} // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    return ReadRegularFile<ByteRoom>(path);
}

std::optional<FileUnits> ReadFileUnits(const std::filesystem::path& path) {
    return ReadRegularFile<UnitRoom>(path);
}

} // namespace tarvio
