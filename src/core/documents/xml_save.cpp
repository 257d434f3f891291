/*
 * Builds a document as UTF-16LE bytes in one memory buffer and hands it to the file in a single
 * write at Close. Texts, whole numbers, flags and fractional values all become one-line elements
 * through WriteText, while BeginElement and EndElement move Level, which sets the indent of the
 * lines after them. The calls run Open, WriteHeader, balanced elements, then Close.
 */
#include "core/documents/xml_save.h"

#include "core/common/number.h"

#include <algorithm>

namespace tarvio {

namespace {

constexpr std::u16string_view kDeclaration =
    u"<?xml version = \"1.0\" encoding = \"UNICODE\" standalone = \"yes\"?>";

// The unit's two bytes, low byte first; gives where the next unit goes.
char* PutUnit(char* out, char16_t unit) {
    *out++ = static_cast<char>(unit & 0xFF);
    *out++ = static_cast<char>(unit >> 8);
    return out;
}

} // namespace

CXmlSave::CXmlSave(ReplacingFile::StreamFilter filter) : file_(std::move(filter)) {}

CXmlSave::CXmlSave(InMemory) : inMemory_(true) {}

bool CXmlSave::Open(const std::filesystem::path& path) {
    Level = 0;
    buffer_.clear();
    return inMemory_ || file_.Open(path);
}

char* CXmlSave::Extend(size_t units) {
    // The old size is kept as an offset because the resize may move the storage. With 10 bytes
    // held, 3 more units make 16 bytes and the returned pointer stands at byte 10; it holds until
    // the next Extend.
    const size_t at = buffer_.size();
    buffer_.resize(at + 2 * units);
    return buffer_.data() + at;
}

void CXmlSave::WriteUnits(std::u16string_view units) {
    char* out = Extend(units.size());
    for (const char16_t unit : units)
        out = PutUnit(out, unit);
}

// A TAB, CR or LF would end the item on reading and put the reader's level off, so that every
// later element came back empty: each is written as a blank.
void CXmlSave::WriteValue(std::u16string_view text) {
    char* out = Extend(text.size());
    for (const char16_t unit : text) {
        const bool endsTheItem = unit == u'\t' || unit == u'\r' || unit == u'\n';
        out = PutUnit(out, endsTheItem ? u' ' : unit);
    }
}

void CXmlSave::WriteIndent() {
    // Level is public and may be below zero: without the clamp the cast would turn -1 into a huge
    // size. The loop below then writes no TAB either.
    char* out = Extend(static_cast<size_t>(std::max(Level, 0)));
    for (int32_t i = 0; i < Level; ++i)
        out = PutUnit(out, u'\t');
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
    // Level drops before the indent so that the end tag lines up with its start tag: opened at
    // Level 2, children stand at 3 and the end tag at 2 again.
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
    // Emptied before the commit, so Bytes is empty after this point whatever Commit returns.
    buffer_.clear();
    return file_.Commit();
}

} // namespace tarvio
