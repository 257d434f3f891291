#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvio {

// The system's 16-bit Unicode text.
using Text = std::u16string;

std::string ToUtf8(std::u16string_view text);
Text FromUtf8(std::string_view utf8);

std::filesystem::path ToPath(std::u16string_view text);
Text FromPath(const std::filesystem::path& path);

} // namespace tarvio
