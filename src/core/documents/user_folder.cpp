#include "documents/user_folder.h"

#include "common/text.h"

#include <cstdlib>
#include <system_error>

namespace tarvio {

namespace {

std::filesystem::path RoamingFolder() {
#ifdef _WIN32
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData && *appData)
        return std::filesystem::path(appData);
    return {};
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
    if (error || !std::filesystem::is_directory(folder, error))
        return {};
    return folder / ToPath(fileName);
}

} // namespace tarvio
