#pragma once

#include "core/documents/document_source.h"
#include "support/test_folders.h"

#include <filesystem>
#include <string>

namespace tarvio::test {

// A reader takes a document from its file or from the file's bytes, and reads both alike.
enum class Source { File, Bytes };

inline constexpr Source kSources[] = {Source::File, Source::Bytes};

inline const char* SourceName(Source source) {
    return source == Source::File ? "from the file" : "from its bytes";
}

// The reader given the file, or the file's bytes in memory named after it.
template <typename Read>
auto ReadFrom(Source source, const std::filesystem::path& file, Read read) {
    if (source == Source::File)
        return read(file);
    const std::string bytes = ReadBytes(file);
    return read(DocumentSource(bytes, file));
}

} // namespace tarvio::test
