#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tarvio {

// Writes a file the user owns without ever leaving it half-written: the bytes go to a file
// beside the target, which replaces the target only once every byte is on disk. Until Commit
// succeeds the previous file stays as it was. Whenever Open or Commit gives false, errno holds
// the system's reason.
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
    // A link at the target is followed: the file it names is replaced and the link stays. A
    // chain of links that never ends is refused, and so is a link in a sticky folder that
    // everyone may write unless it is the user's own or the folder owner's. While an existing
    // file is replaced, the file beside it is readable by the user alone.
    bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return file_ != nullptr; }
    void Write(std::string_view bytes);
    // Flushes, checks, gives the new file the target's access rights and replaces the target;
    // false (target untouched) on any failure, rights that cannot be given among them. A save
    // that succeeds removes what saves of the same target killed more than an hour ago left
    // beside it: the user's own regular files named as Open names them, nothing else.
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
    // Those of the file replaced; none for a new file.
    std::optional<std::filesystem::perms> rights_;
};

// The whole content of a file written through a ReplacingFile; false with errno telling why.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes);

} // namespace tarvio
