#include "documents/replacing_file.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <random>
#include <streambuf>

#ifdef _WIN32
#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tarvio {

namespace {

// Names drawn before giving up when each is already taken.
constexpr int kNameAttempts = 100;

#ifdef _WIN32
int CreateNew(const std::filesystem::path& path) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

long WriteSome(int descriptor, const char* bytes, size_t count) {
    return ::_write(descriptor, bytes, static_cast<unsigned>(std::min<size_t>(count, INT_MAX)));
}

bool SyncAndClose(int descriptor) {
    const bool synced = ::_commit(descriptor) == 0;
    return ::_close(descriptor) == 0 && synced;
}

void CloseDescriptor(int descriptor) {
    ::_close(descriptor);
}

// Written through: the call returns once the new name is on disk.
bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    return MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
#else
// Exclusively and never through a link, so that nothing planted at the name is written into.
int CreateNew(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

long WriteSome(int descriptor, const char* bytes, size_t count) {
    return ::write(descriptor, bytes, count);
}

bool SyncAndClose(int descriptor) {
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

void CloseDescriptor(int descriptor) {
    ::close(descriptor);
}

// The rename itself reaches the disk only with the folder. The target is already replaced
// when this fails, so the failure changes nothing the caller could act on.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error)
        return false;
    SyncFolder(target.parent_path());
    return true;
}
#endif

// The file a link names, so that saving through a link replaces that file and keeps the link.
std::filesystem::path FollowLinks(std::filesystem::path file) {
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(file, error); ++hops) {
        const auto link = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = file.parent_path() / link;
    }
    return file;
}

// Only a regular file the user may write is replaced: renaming over a read-only file, a folder
// or a device would succeed where writing into it would not.
bool CanReplace(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return true;
    if (!std::filesystem::is_regular_file(status))
        return false;
#ifndef _WIN32
    if (::access(file.c_str(), W_OK) != 0)
        return false;
#endif
    using std::filesystem::perms;
    constexpr perms write = perms::owner_write | perms::group_write | perms::others_write;
    return (status.permissions() & write) != perms::none;
}

// Writes straight to the descriptor the file was created with; a failed write fails the stream.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) {}

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        std::streamsize written = 0;
        while (written < count) {
            const long part =
                WriteSome(descriptor_, bytes + written, static_cast<size_t>(count - written));
            if (part < 0 && errno == EINTR)
                continue;
            if (part <= 0)
                break;
            written += part;
        }
        return written;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

private:
    int descriptor_;
};

} // namespace

// The file beside the target, open until it is closed or dropped.
class ReplacingFile::TemporaryFile : public std::ostream {
public:
    explicit TemporaryFile(int descriptor)
        : std::ostream(nullptr), descriptor_(descriptor), buffer_(descriptor) {
        rdbuf(&buffer_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() override {
        if (descriptor_ >= 0)
            CloseDescriptor(descriptor_);
    }

    // True when every byte written is on disk.
    bool Close() {
        const bool written = flush().good();
        const bool closed = SyncAndClose(descriptor_);
        descriptor_ = -1;
        return written && closed;
    }

private:
    int descriptor_;
    DescriptorBuffer buffer_;
};

ReplacingFile::ReplacingFile() : ReplacingFile(nullptr) {}

ReplacingFile::ReplacingFile(StreamFilter filter, NameSource names)
    : filter_(std::move(filter)), names_(std::move(names)) {}

ReplacingFile::~ReplacingFile() {
    Abandon();
}

std::string ReplacingFile::RandomName() {
    std::random_device device;
    const uint64_t value = (uint64_t{device()} << 32) | device();
    constexpr char kDigits[] = "0123456789abcdef";
    std::string name;
    for (int shift = 60; shift >= 0; shift -= 4)
        name.push_back(kDigits[(value >> shift) & 0xF]);
    return name;
}

bool ReplacingFile::Open(const std::filesystem::path& target) {
    Abandon();
    target_ = FollowLinks(target);
    if (!CanReplace(target_))
        return false;
    int descriptor = -1;
    for (int attempt = 0; attempt < kNameAttempts && descriptor < 0; ++attempt) {
        auto name = target_.filename();
        name += "." + names_() + ".part";
        temporary_ = target_.parent_path() / name;
        descriptor = CreateNew(temporary_);
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;
    file_ = std::make_unique<TemporaryFile>(descriptor);
    if (filter_) {
        filtered_ = filter_(*file_);
        if (!filtered_ || !*filtered_) {
            Abandon();
            return false;
        }
    }
    return true;
}

std::ostream& ReplacingFile::Out() {
    return filtered_ ? *filtered_ : *file_;
}

void ReplacingFile::Write(std::string_view bytes) {
    if (file_)
        Out().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool ReplacingFile::Commit() {
    if (!file_)
        return false;
    bool written = Out().flush().good();
    filtered_.reset();
    written = file_->Close() && written;
    file_.reset();
    std::error_code error;
    if (written) {
        // The new file keeps the access rights of the one it replaces.
        const auto previous = std::filesystem::status(target_, error);
        if (std::filesystem::exists(previous))
            std::filesystem::permissions(temporary_, previous.permissions(), error);
        if (Replace(temporary_, target_))
            return true;
    }
    std::filesystem::remove(temporary_, error);
    return false;
}

void ReplacingFile::Abandon() {
    if (!file_)
        return;
    filtered_.reset();
    file_.reset();
    std::error_code error;
    std::filesystem::remove(temporary_, error);
}

bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes) {
    ReplacingFile file;
    if (!file.Open(target))
        return false;
    file.Write(bytes);
    return file.Commit();
}

} // namespace tarvio
