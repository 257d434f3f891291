/*
 * Works out the per-user settings folder and the path of a file in it. An unknown base folder
 * comes back as an empty path and is passed on as one by each step; UserDataPath also gives one
 * when the folder cannot be made.
 */
#include "core/documents/user_folder.h"

#include "core/common/text.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <shlobj.h>
#endif

namespace tarvio {

namespace {

std::filesystem::path RoamingFolder() {
#ifdef _WIN32
    // The shell makes the roaming folder when it is not there yet.
    PWSTR folder = nullptr;
    const HRESULT result =
        SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder);
    std::filesystem::path roaming;
    if (SUCCEEDED(result) && folder != nullptr && *folder != L'\0')
        roaming = std::filesystem::path(std::wstring(folder));
    // Freed on failure as well as success, and only after the path has taken its own copy.
    CoTaskMemFree(folder);
    return roaming;
#else
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && std::filesystem::path(config).is_absolute())
        return std::filesystem::path(config);
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".config";
    return {};
#endif
}

} // namespace

std::filesystem::path UserDataFolder() {
    const std::filesystem::path roaming = RoamingFolder();
    // Joined to an empty path, the folder name would become a path relative to the current
    // directory.
    if (roaming.empty())
        return {};
    return roaming / "Tarvio User Software";
}

std::filesystem::path UserDataPath(std::u16string_view fileName) {
    const std::filesystem::path folder = UserDataFolder();
    if (folder.empty())
        return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error is tested, not the result of create_directories, which is false for a folder
    // already there.
    if (error || !std::filesystem::is_directory(folder, error))
        return {};
    return folder / ToPath(fileName);
}

} // namespace tarvio
