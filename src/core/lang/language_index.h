#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tarvio {

class IniFile;

struct Language {
    Text name;
    int32_t charset = 1;
    // Empty when the index names no safe file for the language.
    std::filesystem::path file;
};

// The languages 0..Total-1 of the index (at most 100), their files inside the language folder.
std::vector<Language> ReadLanguageIndex(const IniFile& index,
                                        const std::filesystem::path& languageFolder);

} // namespace tarvio
