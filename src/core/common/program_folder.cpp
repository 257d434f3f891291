/*
 * Resolves data files against a folder that is either a process-wide override or, while none is
 * set, worked out anew on each call from the executable's path. ProgramFile goes through
 * ProgramFolder, so setting or resetting the override redirects later lookups but not paths
 * already returned. The override is used as given, without the corrections.
 */
#include "core/common/program_folder.h"

#include "core/common/executable_path.h"

#include <optional>
#include <stdexcept>

namespace tarvio {

namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// Removes the first occurrence only, less its first `keep` units: with keep 1, "a/./b" loses "./"
// and becomes "a/b".
void EraseFirst(Text& text, std::u16string_view part, size_t keep = 0) {
    const size_t at = text.find(part);
    if (at != Text::npos)
        text.erase(at + keep, part.size() - keep);
}

} // namespace

Text CorrectProgramFolder(Text folder, char16_t separator) {
    const Text sep(1, separator);
    // A trailing "." folder goes first; a folder whose own name ends in "." keeps its name.
    const Text dotFolder = sep + u"." + sep;
    if (folder.ends_with(dotFolder))
        folder.erase(folder.size() - 3, 2);
    EraseFirst(folder, dotFolder, 1);
    EraseFirst(folder, sep + u"Win32" + sep + u"Debug");
    EraseFirst(folder, sep + u"Win32" + sep + u"Release");
    return folder;
}

std::filesystem::path ProgramFolder() {
    if (Override())
        return *Override();
    const auto preferred = static_cast<char16_t>(std::filesystem::path::preferred_separator);
    // The separator is added because parent_path gives "X/." without one, and the "." folder is
    // matched with separators on both sides.
    const Text folder = FromPath(ExecutablePath().parent_path()) + preferred;
    return ToPath(CorrectProgramFolder(folder, preferred));
}

void SetProgramFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        throw std::invalid_argument("the program folder cannot be an empty path");
    Override() = folder;
}

void ResetProgramFolder() {
    Override().reset();
}

std::optional<std::filesystem::path> ProgramFolderOverride() {
    return Override();
}

std::filesystem::path ProgramFile(std::u16string_view relative) {
    return ProgramFolder() / ToPath(relative).make_preferred();
}

} // namespace tarvio
