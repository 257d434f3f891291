#include "documents/xml_load.h"

#include "common/file_bytes.h"
#include "common/number.h"
#include "common/utf16_file.h"

namespace tarvio {

namespace {
constexpr size_t kHeaderLineLimit = 1024;
}

bool CXmlLoad::Open(const std::filesystem::path& path) {
    Close();
    Level = 0;
    SwapBytes = true;
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return false;
    units_ = Utf16LeUnits(*bytes);
    position_ = 0;
    return true;
}

bool CXmlLoad::AtEnd() const {
    return !units_ || position_ >= units_->size();
}

char16_t CXmlLoad::ReadUnit(bool swap) {
    const char16_t unit = (*units_)[position_++];
    return swap ? static_cast<char16_t>((unit >> 8) | (unit << 8)) : unit;
}

bool CXmlLoad::CheckHeader() {
    if (AtEnd())
        return false;
    SwapBytes = ReadUnit(false) == 0xFFFE;
    Text line;
    while (!AtEnd() && line.size() < kHeaderLineLimit) {
        const char16_t c = ReadUnit(SwapBytes);
        if (c == u'\n' || c == u'\t')
            break;
        line.push_back(c);
    }
    return line.find(u"xml") != Text::npos;
}

int32_t CXmlLoad::ReadNext() {
    Tag.clear();
    Value.clear();
    int state = 0;
    while (true) {
        if (AtEnd()) {
            // The item cut off by the end is not delivered: "<State>" at the very end would
            // otherwise reach the caller as an empty value at a raised level.
            Level = 0;
            return Level;
        }
        const char16_t c = ReadUnit(SwapBytes);
        if (c == u'\n' || c == u'\t' || c == u'\r')
            break;
        if (state == 0) {
            if (c == u'<')
                state = 1;
        } else if (state == 1) {
            if (c == u'>')
                state = 2;
            else
                Tag.push_back(c);
        } else if (state == 2) {
            if (c == u'<' && !AtEnd()) {
                // The unit after "<" is taken as it is, line ends included.
                const char16_t d = ReadUnit(SwapBytes);
                if (d == u'/') {
                    state = 3;
                } else {
                    Value.push_back(c);
                    Value.push_back(d);
                }
            } else {
                Value.push_back(c);
            }
        } else if (state == 3 && c == u'>') {
            state = 4;
            break;
        }
    }
    if (state != 4 && Value.empty() && !Tag.empty())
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
}

} // namespace tarvio
