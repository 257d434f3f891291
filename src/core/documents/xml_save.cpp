#include "documents/xml_save.h"

#include "common/number.h"

namespace tarvio {

namespace {
constexpr std::u16string_view kDeclaration =
    u"<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>";
}

CXmlSave::CXmlSave(ReplacingFile::StreamFilter filter) : file_(std::move(filter)) {}

CXmlSave::CXmlSave(InMemory) : inMemory_(true) {}

bool CXmlSave::Open(const std::filesystem::path& path) {
    Level = 0;
    buffer_.clear();
    return inMemory_ || file_.Open(path);
}

void CXmlSave::WriteUnits(std::u16string_view units) {
    for (const char16_t unit : units) {
        buffer_.push_back(static_cast<char>(unit & 0xFF));
        buffer_.push_back(static_cast<char>(unit >> 8));
    }
}

// A TAB, CR or LF would end the item on reading and put the reader's level off, so that every
// later element came back empty: each is written as a blank.
void CXmlSave::WriteValue(std::u16string_view text) {
    for (const char16_t unit : text) {
        const bool endsTheItem = unit == u'\t' || unit == u'\r' || unit == u'\n';
        const char16_t written = endsTheItem ? u' ' : unit;
        WriteUnits({&written, 1});
    }
}

void CXmlSave::WriteIndent() {
    for (int32_t i = 0; i < Level; ++i)
        WriteUnits(u"\t");
}

void CXmlSave::WriteHeader() {
    WriteUnits(u"\uFEFF");
    WriteUnits(kDeclaration);
    WriteUnits(u"\n");
}

void CXmlSave::BeginElement(std::u16string_view name) {
    WriteIndent();
    WriteUnits(u"<");
    WriteUnits(name);
    WriteUnits(u">\n");
    ++Level;
}

void CXmlSave::EndElement(std::u16string_view name) {
    --Level;
    WriteIndent();
    WriteUnits(u"</");
    WriteUnits(name);
    WriteUnits(u">\n");
}

void CXmlSave::WriteText(std::u16string_view name, std::u16string_view text) {
    WriteIndent();
    WriteUnits(u"<");
    WriteUnits(name);
    WriteUnits(u">");
    WriteValue(text);
    WriteUnits(u"</");
    WriteUnits(name);
    WriteUnits(u">\n");
}

void CXmlSave::WriteInt(std::u16string_view name, int32_t value) {
    WriteText(name, FormatInt(value));
}

void CXmlSave::WriteBool(std::u16string_view name, bool value) {
    WriteText(name, value ? u"1" : u"0");
}

void CXmlSave::WriteFloat(std::u16string_view name, double value) {
    WriteText(name, FormatFixed(value, 6, u'.'));
}

bool CXmlSave::Close() {
    if (inMemory_)
        return true;
    if (!file_.IsOpen())
        return false;
    file_.Write(buffer_);
    buffer_.clear();
    return file_.Commit();
}

} // namespace tarvio
