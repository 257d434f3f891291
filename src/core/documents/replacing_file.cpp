#include "core/documents/replacing_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <streambuf>
#include <system_error>

#ifdef _WIN32
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvio {

namespace {

namespace fs = std::filesystem;

// Names drawn before giving up when each is already taken.
constexpr int kNameAttempts = 100;
// Links followed from the target before the chain counts as a loop, as the system counts.
constexpr int kMaxLinkHops = 40;
// The random part of the name of the file beside the target.
constexpr int kRandomDigits = 16;
// A file of a save that was killed; a save still running writes its file far more often.
constexpr auto kAbandonedAfter = std::chrono::hours(1);

bool Fail(int reason) {
    errno = reason;
    return false;
}

std::optional<std::filesystem::path> NoFile(int reason) {
    errno = reason;
    return std::nullopt;
}

// The system's reason of a failed library call, as errno would hold it.
int ReasonOf(const std::error_code& error) {
    const std::error_condition condition = error.default_error_condition();
    return condition.category() == std::generic_category() ? condition.value() : EIO;
}

#ifdef _WIN32
// Windows keeps no rights for others: the file beside the target is made as every file is.
int CreateNew(const fs::path& path, bool) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

long WriteSome(int descriptor, const char* bytes, size_t count) {
    return ::_write(descriptor, bytes, static_cast<unsigned>(std::min<size_t>(count, INT_MAX)));
}

bool SetRights(int, const fs::path& path, fs::perms rights) {
    std::error_code error;
    fs::permissions(path, rights, error);
    return !error || Fail(ReasonOf(error));
}

bool Sync(int descriptor) {
    return ::_commit(descriptor) == 0;
}

bool CloseDescriptor(int descriptor) {
    return ::_close(descriptor) == 0;
}

// Written through: the call returns once the new name is on disk.
bool Replace(const fs::path& temporary, const fs::path& target) {
    if (MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;
    return Fail(
        ReasonOf(std::error_code(static_cast<int>(GetLastError()), std::system_category())));
}

bool MayFollow(const fs::path&) {
    return true;
}

bool OwnedByUser(const fs::path&) {
    return true;
}
#else
// Exclusively and never through a link, so that nothing planted at the name is written into.
// A file that replaces another is readable by its owner alone until it is whole and carries the
// old file's rights; a new one gets the rights the user's umask gives every new file.
int CreateNew(const fs::path& path, bool replacesAFile) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  replacesAFile ? 0600 : 0666);
}

long WriteSome(int descriptor, const char* bytes, size_t count) {
    return ::write(descriptor, bytes, count);
}

bool SetRights(int descriptor, const fs::path&, fs::perms rights) {
    return ::fchmod(descriptor, static_cast<mode_t>(rights)) == 0;
}

bool Sync(int descriptor) {
    return ::fsync(descriptor) == 0;
}

bool CloseDescriptor(int descriptor) {
    return ::close(descriptor) == 0;
}

// The rename itself reaches the disk only with the folder. The target is already replaced
// when this fails, so the failure changes nothing the caller could act on.
void SyncFolder(const fs::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool Replace(const fs::path& temporary, const fs::path& target) {
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error)
        return Fail(ReasonOf(error));
    SyncFolder(target.parent_path());
    return true;
}

// As the system's rule for protected links: in a sticky folder that everyone may write, a link
// is followed only when it is the user's own or the folder owner's, so that nobody can steer a
// save into another file by planting a link there.
bool MayFollow(const fs::path& link) {
    const fs::path folder = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    struct stat folderStatus {};
    struct stat linkStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0 || ::lstat(link.c_str(), &linkStatus) != 0)
        return false;
    const bool shared =
        (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH) != 0;
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folderStatus.st_uid;
}

bool OwnedByUser(const fs::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}
#endif

// The file a link names, so that saving through a link replaces that file and keeps the link.
// Nothing, errno telling why, for a chain of links that does not end or that passes a link
// which may not be followed.
std::optional<fs::path> FollowLinks(fs::path file) {
    std::error_code error;
    for (int hops = 0; fs::is_symlink(file, error); ++hops) {
        if (hops == kMaxLinkHops)
            return NoFile(ELOOP);
        if (!MayFollow(file))
            return NoFile(EACCES);
        const fs::path link = fs::read_symlink(file, error);
        if (error)
            return NoFile(ReasonOf(error));
        file = file.parent_path() / link;
    }
    return file;
}

// Only a regular file the user may write is replaced: renaming over a read-only file, a folder
// or a device would succeed where writing into it would not. False with errno telling why.
bool CanReplace(const fs::path& file) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (!fs::exists(status))
        return true;
    if (fs::is_directory(status))
        return Fail(EISDIR);
    if (!fs::is_regular_file(status))
        return Fail(ENOTSUP);
#ifndef _WIN32
    if (::access(file.c_str(), W_OK) != 0)
        return false;
#endif
    constexpr fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & write) != fs::perms::none || Fail(EACCES);
}

// The name a save of the target gives the file beside it: the target's name, a dot, the random
// digits and ".part".
bool IsTemporaryOf(const fs::path::string_type& name, const fs::path::string_type& target) {
    const fs::path::string_type ending = fs::path(".part").native();
    const size_t digits = target.size() + 1;
    if (name.size() != digits + kRandomDigits + ending.size() ||
        name.compare(0, target.size(), target) != 0 || name[target.size()] != '.' ||
        name.compare(digits + kRandomDigits, ending.size(), ending) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(digits),
                       name.begin() + static_cast<std::ptrdiff_t>(digits + kRandomDigits),
                       [](auto c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The files that saves of the target killed more than an hour ago left beside it: the user's
// own regular files of that name only, never a link, a folder or anything else.
void RemoveAbandonedTemporaries(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const fs::path::string_type targetName = target.filename().native();
    const auto abandoned = fs::file_time_type::clock::now() - kAbandonedAfter;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& file = entry->path();
        if (!IsTemporaryOf(file.filename().native(), targetName))
            continue;
        std::error_code unreadable;
        if (!fs::is_regular_file(entry->symlink_status(unreadable)) || unreadable ||
            !OwnedByUser(file))
            continue;
        const auto modified = entry->last_write_time(unreadable);
        if (!unreadable && modified < abandoned)
            fs::remove(file, unreadable);
    }
}

// Writes straight to the descriptor the file was created with; a failed write fails the stream
// and keeps the system's reason.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) {}

    // Why a write failed; 0 while none did.
    int Failure() const { return failure_; }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        std::streamsize written = 0;
        while (written < count) {
            const long part =
                WriteSome(descriptor_, bytes + written, static_cast<size_t>(count - written));
            if (part < 0 && errno == EINTR)
                continue;
            if (part <= 0) {
                failure_ = part < 0 ? errno : EIO;
                break;
            }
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
    int failure_ = 0;
};

} // namespace

// The file beside the target, open until it is finished or dropped.
class ReplacingFile::TemporaryFile : public std::ostream {
public:
    TemporaryFile(int descriptor, std::filesystem::path path)
        : std::ostream(nullptr), descriptor_(descriptor), path_(std::move(path)),
          buffer_(descriptor) {
        rdbuf(&buffer_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() override {
        if (descriptor_ >= 0)
            CloseDescriptor(descriptor_);
    }

    // True when every byte written is on disk and the file carries the rights given (when
    // any); else false with errno telling the first reason.
    bool Finish(const std::optional<std::filesystem::perms>& rights) {
        int reason = 0;
        const auto check = [&reason](bool done) {
            if (!done && reason == 0)
                reason = errno != 0 ? errno : EIO;
        };
        if (!flush().good())
            reason = buffer_.Failure() != 0 ? buffer_.Failure() : EIO;
        if (reason == 0 && rights) {
            errno = 0;
            check(SetRights(descriptor_, path_, *rights));
        }
        errno = 0;
        check(Sync(descriptor_));
        errno = 0;
        check(CloseDescriptor(descriptor_));
        descriptor_ = -1;
        return reason == 0 || Fail(reason);
    }

private:
    int descriptor_;
    std::filesystem::path path_;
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
    for (int shift = (kRandomDigits - 1) * 4; shift >= 0; shift -= 4)
        name.push_back(kDigits[(value >> shift) & 0xF]);
    return name;
}

bool ReplacingFile::Open(const std::filesystem::path& target) {
    Abandon();
    const std::optional<std::filesystem::path> followed = FollowLinks(target);
    if (!followed || !CanReplace(*followed))
        return false;
    target_ = *followed;
    std::error_code error;
    const auto previous = std::filesystem::status(target_, error);
    rights_.reset();
    if (std::filesystem::exists(previous))
        rights_ = previous.permissions();
    int descriptor = -1;
    for (int attempt = 0; attempt < kNameAttempts && descriptor < 0; ++attempt) {
        auto name = target_.filename();
        name += "." + names_() + ".part";
        temporary_ = target_.parent_path() / name;
        descriptor = CreateNew(temporary_, rights_.has_value());
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;
    file_ = std::make_unique<TemporaryFile>(descriptor, temporary_);
    if (filter_) {
        filtered_ = filter_(*file_);
        if (!filtered_ || !*filtered_) {
            Abandon();
            return Fail(EIO);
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
        return Fail(EBADF);
    const bool passed = Out().flush().good();
    filtered_.reset();
    // The new file keeps the access rights of the one it replaces.
    const bool finished = file_->Finish(rights_);
    file_.reset();
    if (finished && !passed)
        errno = EIO;
    if (finished && passed && Replace(temporary_, target_)) {
        RemoveAbandonedTemporaries(target_);
        return true;
    }
    const int reason = errno;
    std::error_code error;
    std::filesystem::remove(temporary_, error);
    return Fail(reason);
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
