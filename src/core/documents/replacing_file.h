#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

namespace tarvio {

// Writes a file the user owns without ever leaving it half-written: the bytes go to a file
// beside the target, which replaces the target only once every byte is on disk. Until Commit
// succeeds the previous file stays as it was.
class ReplacingFile {
public:
    using StreamOpener = std::function<std::unique_ptr<std::ostream>(const std::filesystem::path&)>;

    ReplacingFile();
    // The opener makes the stream of the file beside the target (tests inject failing ones).
    explicit ReplacingFile(StreamOpener opener);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    // Creates the file beside the target; false when it cannot be created or the target is
    // not a regular file the user may write. A link is followed: the file it names is replaced
    // and the link stays.
    bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return stream_ != nullptr; }
    void Write(std::string_view bytes);
    // Flushes, checks and replaces the target, keeping its access rights; false (target
    // untouched) on any failure.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Abandon();

private:
    StreamOpener opener_;
    std::unique_ptr<std::ostream> stream_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
};

// The whole content of a file written through a ReplacingFile.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

} // namespace tarvio
