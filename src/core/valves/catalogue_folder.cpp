/*
 * Turns maker and file names into paths in the valve catalogue and lists a maker's valve files. A
 * caller's name must pass IsSafeName before it is joined to a path. FindEntry then tries the exact
 * spelling and falls back to a sorted scan of the folder that ignores ASCII case.
 */
#include "core/valves/catalogue_folder.h"

#include "core/common/program_folder.h"
#include "core/common/safe_name.h"

#include <algorithm>

namespace tarvio {

namespace fs = std::filesystem;

namespace {

constexpr std::u16string_view kEnding = u".xml";

// Maps a-z alone: "é" and "É" stay different names.
char16_t Upper(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

bool HasValveEnding(std::u16string_view name) {
    // The size test comes first because the subtraction would wrap for a name shorter than four
    // units.
    return name.size() >= kEnding.size() &&
           CatalogueNamesMatch(name.substr(name.size() - kEnding.size()), kEnding);
}

// Every entry of a folder that passes the test, by name in the file system's order.
template <typename Test> std::vector<Text> ListedNames(const fs::path& folder, Test test) {
    std::vector<Text> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list; an error midway keeps the names read so
    // far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const Text name = FromPath(it->path().filename());
        if (test(*it, name))
            names.push_back(name);
    }
    // directory_iterator promises no order, and FindEntry relies on this one when it takes the
    // first match.
    std::sort(names.begin(), names.end(), CatalogueNameLess);
    return names;
}

// The entry of that name, else the first whose name matches without regard to case.
template <typename Test>
std::optional<fs::path> FindEntry(const fs::path& folder, std::u16string_view name, Test test) {
    std::error_code error;
    const fs::path exact = folder / ToPath(name);
    // Where "Abc" and "ABC" exist side by side, the exact spelling wins; asking for "abc" gives
    // "ABC", the lower by raw units.
    if (test(fs::directory_entry(exact, error)))
        return exact;
    const std::vector<Text> matches =
        ListedNames(folder, [&](const fs::directory_entry& entry, const Text& entryName) {
            return CatalogueNamesMatch(entryName, name) && test(entry);
        });
    if (matches.empty())
        return std::nullopt;
    return folder / ToPath(matches.front());
}

bool IsFolder(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_directory(error);
}

bool IsFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error);
}

} // namespace

bool CatalogueNameLess(std::u16string_view a, std::u16string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // "ab" sorts before "a_", as B (0x42) lies below _ (0x5F); mapping to lower case would
        // reverse them.
        if (Upper(a[i]) != Upper(b[i]))
            return Upper(a[i]) < Upper(b[i]);
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

bool CatalogueNamesMatch(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](auto x, auto y) { return Upper(x) == Upper(y); });
}

fs::path CatalogueFolder() {
    return ProgramFile(u"Valves");
}

std::optional<fs::path> MakerFolder(std::u16string_view maker) {
    if (!IsSafeName(maker))
        return std::nullopt;
    return FindEntry(CatalogueFolder(), maker, IsFolder);
}

std::vector<Text> MakerValveFiles(std::u16string_view maker) {
    const std::optional<fs::path> folder = MakerFolder(maker);
    if (!folder)
        return {};
    return ListedNames(*folder, [](const fs::directory_entry& entry, const Text& name) {
        return HasValveEnding(name) && IsFile(entry);
    });
}

std::optional<fs::path> ValveDocumentPath(std::u16string_view maker, std::u16string_view fileName) {
    if (!IsSafeName(fileName))
        return std::nullopt;
    const std::optional<fs::path> folder = MakerFolder(maker);
    if (!folder)
        return std::nullopt;
    // The name must carry its ending, since none is added here.
    return FindEntry(*folder, fileName, IsFile);
}

} // namespace tarvio
