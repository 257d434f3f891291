#pragma once

#include "core/project/project.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace tarvio {

// The project of a run that did not end by closing: while the open project has unsaved changes
// it is kept in the user data folder, beside a small file that names the file the project
// belongs to. Only the program that holds the single-instance lock writes, reads or removes
// them, so that a second start never takes the running program's project for a lost one.
struct RecoveryFiles {
    std::filesystem::path project;
    std::filesystem::path origin;
};

// The two files in the folder given; empty paths for an empty folder.
RecoveryFiles RecoveryFilesIn(const std::filesystem::path& folder);

// Writes the project, then the name of its file (empty for a new project), each replacing the
// one before only once written whole; false when either cannot be written.
bool WriteRecovery(const RecoveryFiles& files, const TProject& project,
                   const std::filesystem::path& origin);

// The file the kept project belongs to, empty for a new project; nothing when no project is
// kept. A kept project whose name file is missing belongs to no file.
std::optional<std::filesystem::path> RecoveredOrigin(const RecoveryFiles& files);

void RemoveRecovery(const RecoveryFiles& files);

// A change is kept at once when nothing was kept for a minute, else with the rest of that minute,
// so that a run of edits writes at most once a minute.
inline constexpr std::chrono::seconds kRecoveryInterval{60};
std::chrono::milliseconds
RecoveryWait(std::optional<std::chrono::steady_clock::time_point> lastWrite,
             std::chrono::steady_clock::time_point now);

} // namespace tarvio
