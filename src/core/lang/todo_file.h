#pragma once

#include <filesystem>
#include <string_view>

namespace tarvio {

// Appends "text;\t\n" in UTF-16LE, starting a new file with the byte-order mark. Failures are
// ignored: the text is then only shown untranslated.
void AppendToDo(const std::filesystem::path& file, std::u16string_view text);

} // namespace tarvio
