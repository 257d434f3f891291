#include "common/file_bytes.h"

#ifdef _WIN32
#include <fstream>
#else
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvio {

#ifdef _WIN32

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    // One byte more than the size tells a file that grew since.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in.is_open() || in.bad() || static_cast<std::size_t>(in.gcount()) > size)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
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
