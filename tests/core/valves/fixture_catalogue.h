#pragma once

#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <string>
#include <vector>

namespace tarvio::test {

// A program folder of its own with a "Valves" folder, in use while the object lives.
class FixtureCatalogue {
public:
    FixtureCatalogue();

    std::filesystem::path Valves() const { return folder_.Path() / "Valves"; }
    std::filesystem::path Root() const { return folder_.Path(); }
    // A document in the program's form: UTF-16LE with a mark, the declaration, the lines.
    void WriteDocument(const std::filesystem::path& path, const std::vector<std::string>& lines);
    void WriteMakerList(const std::vector<std::string>& makers);
    // A valve document of the given leaf elements, such as "<Type>6</Type>".
    void WriteValve(const std::string& maker, const std::string& file,
                    const std::vector<std::string>& elements);

private:
    ScratchFolder folder_;
    ScopedProgramFolder programFolder_{folder_.Path() / ""};
};

} // namespace tarvio::test
