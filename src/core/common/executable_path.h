#pragma once

#include <filesystem>

namespace tarvio {

// Full path of the running program (the one platform call behind the program folder).
std::filesystem::path ExecutablePath();

} // namespace tarvio
