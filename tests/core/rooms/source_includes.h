#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvio::test {

// One #include line of a source file.
struct SourceInclude {
    std::string file;     // the .cpp or .h file, relative to the folder walked, with "/"
    std::string included; // the name between the quotes or the angle brackets
    bool angled = false;  // <name> rather than "name"
};

// Every #include of the .cpp and .h files under a folder, sorted by file.
std::vector<SourceInclude> SourceIncludes(const std::filesystem::path& folder);

// The first folder of a relative path ("gui" of "gui/main/x.h"); empty when it has none.
std::string FirstFolder(const std::string& relative);

} // namespace tarvio::test
