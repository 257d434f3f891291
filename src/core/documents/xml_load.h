#pragma once

#include "common/text.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tarvio {

// Forward-only scanner of the system's XML dialect: hands out one item (tag and value) at a
// time with its nesting level. The Read... operations claim the current item by its exact tag.
class CXmlLoad {
public:
    int32_t Level = 0;
    Text Tag;
    Text Value;
    bool SwapBytes = false;

    // False for anything but a regular file of at most kMaxFileBytes (see ReadFileBytes).
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return units_.has_value(); }
    // Consumes the first line; true when it contains "xml". Decides SwapBytes.
    bool CheckHeader();
    int32_t ReadNext();

    bool ReadText(std::u16string_view name, Text& out) const;
    // The integer forms raise the conversion error on text that is not an integer.
    bool ReadInt(std::u16string_view name, int32_t& out) const;
    bool ReadByte(std::u16string_view name, uint8_t& out) const;
    bool ReadBool(std::u16string_view name, bool& out) const;
    bool ReadFloat(std::u16string_view name, double& out) const;

    void Close();

private:
    bool AtEnd() const;
    char16_t ReadUnit(bool swap);

    std::optional<Text> units_;
    size_t position_ = 0;
};

} // namespace tarvio
