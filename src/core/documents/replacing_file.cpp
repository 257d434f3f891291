#include "documents/replacing_file.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tarvio {

namespace {

std::unique_ptr<std::ostream> OpenFileStream(const std::filesystem::path& path) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!file->is_open())
        return nullptr;
    return file;
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
#ifdef _WIN32
    const auto process = 0;
#else
    const auto process = ::getpid();
#endif
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count() % 1000000;
    auto name = target.filename();
    name += "." + std::to_string(process) + "-" + std::to_string(stamp) + "-" +
            std::to_string(counter++) + ".part";
    return target.parent_path() / name;
}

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

bool SyncToDisk([[maybe_unused]] const std::filesystem::path& path) {
#ifdef _WIN32
    return true;
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    const bool synced = ::fsync(::fileno(file)) == 0;
    std::fclose(file);
    return synced;
#endif
}

} // namespace

ReplacingFile::ReplacingFile() : opener_(OpenFileStream) {}

ReplacingFile::ReplacingFile(StreamOpener opener) : opener_(std::move(opener)) {}

ReplacingFile::~ReplacingFile() {
    Abandon();
}

bool ReplacingFile::Open(const std::filesystem::path& target) {
    Abandon();
    target_ = FollowLinks(target);
    if (!CanReplace(target_))
        return false;
    temporary_ = TemporaryBeside(target_);
    stream_ = opener_(temporary_);
    if (!stream_ || !*stream_) {
        stream_.reset();
        std::error_code error;
        std::filesystem::remove(temporary_, error);
        return false;
    }
    return true;
}

void ReplacingFile::Write(std::string_view bytes) {
    if (stream_)
        stream_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool ReplacingFile::Commit() {
    if (!stream_)
        return false;
    stream_->flush();
    bool written = static_cast<bool>(*stream_);
    if (auto* file = dynamic_cast<std::ofstream*>(stream_.get())) {
        file->close();
        written = written && !file->fail();
    }
    stream_.reset();
    std::error_code error;
    if (written && SyncToDisk(temporary_)) {
        // The new file keeps the access rights of the one it replaces.
        const auto previous = std::filesystem::status(target_, error);
        if (std::filesystem::exists(previous))
            std::filesystem::permissions(temporary_, previous.permissions(), error);
        std::filesystem::rename(temporary_, target_, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(temporary_, error);
    return false;
}

void ReplacingFile::Abandon() {
    if (!stream_)
        return;
    stream_.reset();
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
