#pragma once

#include "core/common/text.h"
#include "core/documents/replacing_file.h"

#include <cstdint>
#include <filesystem>

namespace tarvio {

// Line-oriented writer of the system's XML dialect: UTF-16LE with a byte-order mark, one
// element per line, a TAB per nesting level, LF line ends, nothing escaped; a TAB, CR or LF of
// a text is written as a blank. The document replaces the target file only when Close could
// write it whole.
class CXmlSave {
public:
    int32_t Level = 0;

    CXmlSave() = default;
    explicit CXmlSave(ReplacingFile::StreamFilter filter);

    bool Open(const std::filesystem::path& path);
    void WriteHeader();
    void BeginElement(std::u16string_view name);
    void EndElement(std::u16string_view name);
    void WriteText(std::u16string_view name, std::u16string_view text);
    void WriteInt(std::u16string_view name, int32_t value);
    void WriteBool(std::u16string_view name, bool value);
    void WriteFloat(std::u16string_view name, double value);
    // True when every byte reached the file and it replaced the previous one.
    bool Close();

private:
    void WriteUnits(std::u16string_view units);
    void WriteValue(std::u16string_view text);
    void WriteIndent();

    ReplacingFile file_;
    std::string buffer_;
};

} // namespace tarvio
