#include "documents/xml_load.h"

#include "common/file_bytes.h"
#include "common/number.h"
#include "common/utf16_file.h"

namespace tarvio {

namespace {

constexpr size_t kHeaderLineLimit = 1024;

char16_t Exchanged(char16_t unit) {
    return static_cast<char16_t>((unit >> 8) | (unit << 8));
}

bool EndsItem(char16_t c) {
    return c == u'\n' || c == u'\t' || c == u'\r';
}

// The first unit from p on that is the mark or ends the item; end when there is none.
const char16_t* FindMarkOrItemEnd(const char16_t* p, const char16_t* end, char16_t mark) {
    while (p != end && *p != mark && !EndsItem(*p))
        ++p;
    return p;
}

enum class ItemEnd { LineEnd, ClosingTag, FileEnd };

// One item from p on: the tag after "<" up to ">", the value up to "</", the closing tag's name
// passed over up to ">". A TAB, CR or LF ends the item wherever it stands, except as the unit
// after a "<" of the value, which is taken as it is.
ItemEnd ScanItem(const char16_t*& p, const char16_t* end, Text& tag, Text& value) {
    p = FindMarkOrItemEnd(p, end, u'<');
    if (p == end)
        return ItemEnd::FileEnd;
    if (*p++ != u'<')
        return ItemEnd::LineEnd;
    const char16_t* start = p;
    p = FindMarkOrItemEnd(p, end, u'>');
    tag.assign(start, p);
    if (p == end)
        return ItemEnd::FileEnd;
    if (*p++ != u'>')
        return ItemEnd::LineEnd;
    while (true) {
        start = p;
        p = FindMarkOrItemEnd(p, end, u'<');
        value.append(start, p);
        if (p == end)
            return ItemEnd::FileEnd;
        if (*p++ != u'<')
            return ItemEnd::LineEnd;
        if (p == end) {
            value.push_back(u'<');
            return ItemEnd::FileEnd;
        }
        const char16_t next = *p++;
        if (next == u'/')
            break;
        value.push_back(u'<');
        value.push_back(next);
    }
    p = FindMarkOrItemEnd(p, end, u'>');
    if (p == end)
        return ItemEnd::FileEnd;
    return *p++ == u'>' ? ItemEnd::ClosingTag : ItemEnd::LineEnd;
}

} // namespace

bool CXmlLoad::Open(const std::filesystem::path& path) {
    Close();
    Level = 0;
    SwapBytes = true;
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return false;
    units_ = Utf16LeUnits(*bytes);
    return true;
}

void CXmlLoad::MatchByteOrder() {
    if (!units_ || SwapBytes == exchanged_)
        return;
    for (size_t i = position_; i < units_->size(); ++i)
        (*units_)[i] = Exchanged((*units_)[i]);
    exchanged_ = SwapBytes;
}

bool CXmlLoad::CheckHeader() {
    if (!units_ || position_ >= units_->size())
        return false;
    const char16_t mark = (*units_)[position_++];
    SwapBytes = (exchanged_ ? Exchanged(mark) : mark) == 0xFFFE;
    MatchByteOrder();
    const std::u16string_view rest = std::u16string_view(*units_).substr(position_);
    size_t length = 0;
    while (length < rest.size() && length < kHeaderLineLimit && rest[length] != u'\n' &&
           rest[length] != u'\t')
        ++length;
    const bool lineEnded = length < rest.size() && length < kHeaderLineLimit;
    position_ += length + (lineEnded ? 1 : 0);
    return rest.substr(0, length).find(u"xml") != std::u16string_view::npos;
}

int32_t CXmlLoad::ReadNext() {
    Tag.clear();
    Value.clear();
    MatchByteOrder();
    const char16_t* const begin = units_ ? units_->data() : nullptr;
    const char16_t* const end = units_ ? begin + units_->size() : nullptr;
    const char16_t* p = begin + position_;
    const ItemEnd itemEnd = ScanItem(p, end, Tag, Value);
    position_ = static_cast<size_t>(p - begin);
    if (itemEnd == ItemEnd::FileEnd) {
        // The item cut off by the end is not delivered: "<State>" at the very end would
        // otherwise reach the caller as an empty value at a raised level.
        Level = 0;
        return Level;
    }
    if (itemEnd == ItemEnd::LineEnd && Value.empty() && !Tag.empty())
        Level += Tag.front() == u'/' ? -1 : 1;
    return Level;
}

bool CXmlLoad::ReadText(std::u16string_view name, Text& out) const {
    if (Tag != name)
        return false;
    out = Value;
    return true;
}

bool CXmlLoad::ReadInt(std::u16string_view name, int32_t& out) const {
    if (Tag != name)
        return false;
    out = StrToInt(Value);
    return true;
}

bool CXmlLoad::ReadByte(std::u16string_view name, uint8_t& out) const {
    if (Tag != name)
        return false;
    out = static_cast<uint8_t>(StrToInt(Value) & 0xFF);
    return true;
}

bool CXmlLoad::ReadBool(std::u16string_view name, bool& out) const {
    if (Tag != name)
        return false;
    out = StrToInt(Value) > 0;
    return true;
}

bool CXmlLoad::ReadFloat(std::u16string_view name, double& out) const {
    if (Tag != name)
        return false;
    out = ParseNumber(Value);
    return true;
}

void CXmlLoad::Close() {
    units_.reset();
    position_ = 0;
    exchanged_ = false;
}

} // namespace tarvio
