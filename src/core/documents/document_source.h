#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarvio {

// Where a reader takes a document from: the file at a path, read whole when it is opened, or
// the bytes of one in memory. Either way the errors of its content name the file. A path
// converts to it, so a reader is given a file as it always was.
class DocumentSource {
public:
    DocumentSource(std::filesystem::path file) : file_(std::move(file)) {}
    // The bytes must outlive the source.
    DocumentSource(std::string_view bytes, std::filesystem::path file)
        : file_(std::move(file)), bytes_(bytes) {}

    const std::filesystem::path& File() const { return file_; }
    // None for a file.
    const std::optional<std::string_view>& Bytes() const { return bytes_; }

private:
    std::filesystem::path file_;
    std::optional<std::string_view> bytes_;
};

} // namespace tarvio
