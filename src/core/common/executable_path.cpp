#include "common/executable_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvio {

std::filesystem::path ExecutablePath() {
#ifdef _WIN32
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, 32768);
    return std::filesystem::path(std::wstring(buffer, length));
#else
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() / "tarvio" : path;
#endif
}

} // namespace tarvio
