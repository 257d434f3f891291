#pragma once

#include <filesystem>
#include <string_view>

namespace tarvio {

// The per-user folder of the settings: the roaming application-data folder of the shell on
// Windows (%APPDATA%), else $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config;
// then "Tarvio User Software". Empty when none is known. Finding it creates only the roaming
// folder on Windows, as the shell does for every program that asks.
std::filesystem::path UserDataFolder();

// A file of the user data folder, the folder created first with any missing parents; empty when
// the folder is unknown or cannot be made.
std::filesystem::path UserDataPath(std::u16string_view fileName);

} // namespace tarvio
