/*
 * Lists the include lines found by a text search through a source tree, and cuts paths to their
 * first folder, so that the room tests can judge which folder uses which.
 */
#include "core/rooms/source_includes.h"

#include "support/test_folders.h"

#include <algorithm>
#include <regex>

namespace tarvio::test {

namespace fs = std::filesystem;

std::vector<SourceInclude> SourceIncludes(const fs::path& folder) {
    // Plain text matching: an include inside a comment counts too. Group 1 tells quotes from angle
    // brackets, group 2 is the name.
    static const std::regex include(R"re(#include\s*(["<])([^">]*)[">])re");
    std::vector<SourceInclude> includes;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string file = fs::relative(entry.path(), folder).generic_string();
        const std::string source = ReadBytes(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), include), end; it != end; ++it)
            includes.push_back({file, (*it)[2].str(), (*it)[1].str() == "<"});
    }
    // The directory walk has no set order. The stable sort fixes it by file and keeps each file's
    // includes in source order.
    std::stable_sort(
        includes.begin(), includes.end(),
        [](const SourceInclude& a, const SourceInclude& b) { return a.file < b.file; });
    return includes;
}

std::string FirstFolder(const std::string& relative) {
    const size_t slash = relative.find('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

} // namespace tarvio::test
