#pragma once

#include "core/common/text.h"
#include "core/documents/replacing_file.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace tarvio {

// Line-oriented writer of the system's XML dialect: UTF-16LE with a byte-order mark, one
// element per line, a TAB per nesting level, LF line ends, nothing escaped; a TAB, CR or LF of
// a text is written as a blank. The document replaces the target file only when Close could
// write it whole. A writer made InMemory writes no file: Open creates nothing, Close keeps the
// document, and Bytes gives it.
class CXmlSave {
public:
    struct InMemory {};

    int32_t Level = 0;

    CXmlSave() = default;
    explicit CXmlSave(ReplacingFile::StreamFilter filter);
    explicit CXmlSave(InMemory);

    bool Open(const std::filesystem::path& path);
    void WriteHeader();
    void BeginElement(std::u16string_view name);
    void EndElement(std::u16string_view name);
    void WriteText(std::u16string_view name, std::u16string_view text);
    void WriteInt(std::u16string_view name, int32_t value);
    void WriteBool(std::u16string_view name, bool value);
    void WriteFloat(std::u16string_view name, double value);
    // True when every byte reached the file and it replaced the previous one; always in memory.
    bool Close();
    // The document written since Open; a file's is handed to it at Close.
    const std::string& Bytes() const { return buffer_; }

private:
    // Room for that many units at the end of the document: where their bytes go.
    char* Extend(size_t units);
    void WriteUnits(std::u16string_view units);
    void WriteValue(std::u16string_view text);
    void WriteIndent();

    ReplacingFile file_;
    bool inMemory_ = false;
    std::string buffer_;
};

} // namespace tarvio
