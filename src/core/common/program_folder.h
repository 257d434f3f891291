#pragma once

#include "core/common/text.h"

#include <filesystem>
#include <optional>

namespace tarvio {

// The folder the data files are read from: the running program's folder, ending in a separator,
// with the corrections for a program run from a build folder ("X/Win32/Debug/" reads from "X/")
// or through a "." folder ("X/./" reads from "X/").
Text CorrectProgramFolder(Text folder, char16_t separator);

std::filesystem::path ProgramFolder();
// Replaces the program folder (the command line's --data, tests). An empty path names no folder
// and raises std::invalid_argument.
void SetProgramFolder(const std::filesystem::path& folder);
// Back to the running program's own folder.
void ResetProgramFolder();
// The folder SetProgramFolder gave, if any (so that a caller can put it back).
std::optional<std::filesystem::path> ProgramFolderOverride();

// A data file of the program folder; relative names use "/" between folders.
std::filesystem::path ProgramFile(std::u16string_view relative);

} // namespace tarvio
