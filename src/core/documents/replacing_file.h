#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace tarvio {

// Writes a file the user owns without ever leaving it half-written: the bytes go to a file
// beside the target, which replaces the target only once every byte is on disk. Until Commit
// succeeds the previous file stays as it was.
class ReplacingFile {
public:
    // Wraps the stream of the file beside the target (tests inject one that fails half-way).
    using StreamFilter = std::function<std::unique_ptr<std::ostream>(std::ostream& file)>;
    // The part of the name of the file beside the target that makes it unique; a new one is
    // drawn for every name already taken.
    using NameSource = std::function<std::string()>;

    ReplacingFile();
    explicit ReplacingFile(StreamFilter filter, NameSource names = RandomName);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    // Creates the file beside the target under a name nothing held yet, never through a link;
    // false when it cannot be created or the target is not a regular file the user may write.
    // A link at the target is followed: the file it names is replaced and the link stays.
    bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return file_ != nullptr; }
    void Write(std::string_view bytes);
    // Flushes, checks and replaces the target, keeping its access rights; false (target
    // untouched) on any failure.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Abandon();

    // Sixteen random hexadecimal digits.
    static std::string RandomName();

private:
    class TemporaryFile;

    std::ostream& Out();

    StreamFilter filter_;
    NameSource names_;
    std::unique_ptr<TemporaryFile> file_;
    std::unique_ptr<std::ostream> filtered_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
};

// The whole content of a file written through a ReplacingFile.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

} // namespace tarvio
