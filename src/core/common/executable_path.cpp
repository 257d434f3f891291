#include "core/common/executable_path.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tarvio {

std::filesystem::path ExecutablePath() {
#ifdef _WIN32
    // The longest path the system has; a name cut short fills the buffer and is not taken.
    std::wstring buffer(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size())
        return std::filesystem::current_path() / "tarvio.exe";
    buffer.resize(length);
    return std::filesystem::path(buffer);
#else
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() / "tarvio" : path;
#endif
}

} // namespace tarvio
