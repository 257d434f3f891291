#include "documents/xml_load.h"

#include "common/file_bytes.h"

#include <bit>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
#ifdef __SSE2__
    // Eight units at a time while eight remain: the scan runs over every unit of a document.
    const __m128i marks = _mm_set1_epi16(static_cast<short>(mark));
    const __m128i lineFeeds = _mm_set1_epi16(u'\n');
    const __m128i tabs = _mm_set1_epi16(u'\t');
    const __m128i returns = _mm_set1_epi16(u'\r');
    for (; end - p >= 8; p += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i found = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(units, marks), _mm_cmpeq_epi16(units, tabs)),
            _mm_or_si128(_mm_cmpeq_epi16(units, lineFeeds), _mm_cmpeq_epi16(units, returns)));
        const auto bytes = static_cast<unsigned>(_mm_movemask_epi8(found));
        if (bytes != 0)
            return p + std::countr_zero(bytes) / 2;
    }
#endif
    while (p != end && *p != mark && !EndsItem(*p))
        ++p;
    return p;
}

enum class ItemEnd { LineEnd, ClosingTag, FileEnd };

// One item from unit i on: the tag after "<" up to ">", the value up to "</", the closing tag's
// name passed over up to ">". A TAB, CR or LF ends the item wherever it stands, except as the
// unit after a "<" of the value, which is taken as it is.
ItemEnd ScanItem(const char16_t*& p, const char16_t* end, Text& tag, Text& value) {
    p = FindMarkOrItemEnd(p, end, u'<');
    if (p == end)
        return ItemEnd::FileEnd;
    if (*p++ != u'<')
        return ItemEnd::LineEnd;
    const char16_t* start = p;
    p = FindMarkOrItemEnd(p, end, u'>');
    tag.assign(start, static_cast<size_t>(p - start));
    if (p == end)
        return ItemEnd::FileEnd;
    if (*p++ != u'>')
        return ItemEnd::LineEnd;
    while (true) {
        start = p;
        p = FindMarkOrItemEnd(p, end, u'<');
        value.append(start, static_cast<size_t>(p - start));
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
    // An odd trailing byte is the end of the file. The units are copied whole where the
    // machine's order is the file's: the scan then reads them as they are.
    units_.emplace(bytes->size() / 2);
    if constexpr (std::endian::native == std::endian::little) {
        if (!units_->empty()) // an empty vector may have no storage to copy into
            std::memcpy(units_->data(), bytes->data(), 2 * units_->size());
    } else {
        for (size_t i = 0; i < units_->size(); ++i)
            (*units_)[i] =
                static_cast<char16_t>(static_cast<unsigned char>((*bytes)[2 * i]) |
                                      static_cast<unsigned char>((*bytes)[2 * i + 1]) << 8);
    }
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
    Text line;
    while (position_ < units_->size() && line.size() < kHeaderLineLimit) {
        const char16_t c = (*units_)[position_++];
        if (c == u'\n' || c == u'\t')
            break;
        line.push_back(c);
    }
    return line.find(u"xml") != Text::npos;
}

int32_t CXmlLoad::ReadItem() {
    MatchByteOrder();
    if (!units_) {
        Level = 0;
        return Level;
    }
    const char16_t* const begin = units_->data();
    const char16_t* p = begin + position_;
    const ItemEnd itemEnd = ScanItem(p, begin + units_->size(), Tag, Value);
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

void CXmlLoad::Close() {
    units_.reset();
    position_ = 0;
    exchanged_ = false;
}

} // namespace tarvio
