/*
 * Keeps a copy of the project in one file and the path it belongs to in another, and paces the
 * writing. The project file alone decides whether something can be recovered; a name file without
 * it counts for nothing. An empty folder gives empty paths, with which nothing is written, found
 * or removed.
 */
#include "core/main/recovery_file.h"

#include "core/documents/ini_file.h"
#include "core/project/project_file.h"

#include <system_error>

namespace tarvio {

namespace {

constexpr char16_t kSection[] = u"Recovery";
constexpr char16_t kFileKey[] = u"File";

} // namespace

RecoveryFiles RecoveryFilesIn(const std::filesystem::path& folder) {
    if (folder.empty())
        return {};
    return {folder / "QorbelTarvio.recovery.proj", folder / "QorbelTarvio.recovery.ini"};
}

bool WriteRecovery(const RecoveryFiles& files, const TProject& project,
                   const std::filesystem::path& origin) {
    if (files.project.empty())
        return false;
    std::error_code error;
    // The error is not looked at, as a folder that could not be made shows when WriteProject
    // fails.
    std::filesystem::create_directories(files.project.parent_path(), error);
    if (!WriteProject(files.project, project))
        return false;
    IniFile names;
    names.WriteString(kSection, kFileKey, FromPath(origin));
    return names.Save(files.origin);
}

std::optional<std::filesystem::path> RecoveredOrigin(const RecoveryFiles& files) {
    std::error_code error;
    if (files.project.empty() || !std::filesystem::is_regular_file(files.project, error))
        return std::nullopt;
    return ToPath(IniFile::Load(files.origin).ReadString(kSection, kFileKey, u""));
}

void RemoveRecovery(const RecoveryFiles& files) {
    std::error_code error;
    // The project goes first, so that a stop between the two leaves only a name file, which is not
    // taken for a kept project.
    for (const std::filesystem::path& file : {files.project, files.origin})
        if (!file.empty())
            std::filesystem::remove(file, error);
}

std::chrono::milliseconds
RecoveryWait(std::optional<std::chrono::steady_clock::time_point> lastWrite,
             std::chrono::steady_clock::time_point now) {
    if (!lastWrite || now - *lastWrite >= kRecoveryInterval)
        return std::chrono::milliseconds(0);
    // Rounded up, as a wait cut short would end before the interval is over: 0.4 ms left gives 1
    // ms, not 0.
    return std::chrono::ceil<std::chrono::milliseconds>(*lastWrite + kRecoveryInterval - now);
}

} // namespace tarvio
