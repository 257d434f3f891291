#pragma once

#include "core/common/text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvio {

// A small INI file: "[Section]" lines and "key=value" lines, ";" comments. Section and key names
// compare without regard to ASCII case, blanks around names and values are trimmed, and the
// first occurrence of a key wins. Read from UTF-8 (mark optional) or UTF-16 with a mark; written
// as UTF-8 with LF line ends, keeping every key it holds in the order first written or read.
class IniFile {
public:
    static IniFile FromBytes(std::string_view bytes);
    // An empty file when it cannot be read, or is no regular file of at most kMaxFileBytes.
    static IniFile Load(const std::filesystem::path& path);

    bool HasSection(std::u16string_view section) const;
    std::optional<Text> Value(std::u16string_view section, std::u16string_view key) const;
    Text ReadString(std::u16string_view section, std::u16string_view key,
                    std::u16string_view fallback) const;
    // The fallback when the key is missing or its text is not a decimal integer.
    int32_t ReadInteger(std::u16string_view section, std::u16string_view key,
                        int32_t fallback) const;

    void WriteString(std::u16string_view section, std::u16string_view key,
                     std::u16string_view value);
    void WriteInteger(std::u16string_view section, std::u16string_view key, int32_t value);
    // Adds every key of the other file that this one does not hold.
    void AddMissing(const IniFile& other);

    std::string ToBytes() const;
    // Written beside the file and then put in its place; false (old file kept) on failure.
    bool Save(const std::filesystem::path& path) const;

private:
    struct Entry {
        Text key;
        Text value;
    };
    struct Section {
        Text name;
        std::vector<Entry> entries;
    };

    Section* FindSection(std::u16string_view name);
    const Section* FindSection(std::u16string_view name) const;
    Section& SectionNamed(std::u16string_view name);
    void ReadText(std::u16string_view text);

    std::vector<Section> sections_;
};

} // namespace tarvio
