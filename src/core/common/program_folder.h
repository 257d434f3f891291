#pragma once

#include "common/text.h"

#include <filesystem>

namespace tarvio {

// The folder the data files are read from: the running program's folder, ending in a separator,
// with the corrections for a program run from a build folder ("X/Win32/Debug/" reads from "X/")
// or through a "." folder ("X/./" reads from "X/").
Text CorrectProgramFolder(Text folder, char16_t separator);

std::filesystem::path ProgramFolder();
// Replaces the program folder (the command line's --data, tests).
void SetProgramFolder(const std::filesystem::path& folder);

// A data file of the program folder; relative names use "/" between folders.
std::filesystem::path ProgramFile(std::u16string_view relative);

} // namespace tarvio
