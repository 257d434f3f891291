#include "core/documents/xml_load.h"

#include "core/common/file_bytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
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

enum class ItemEnd {
    LineEnd,
    ClosingTag,
    // The file ended before any "<" of an item.
    FileEndBetweenItems,
    // The file ended right after a tag with no value: a tag standing alone on the last line.
    FileEndAfterTag,
    // The file ended inside an item.
    FileEndInItem,
};

bool IsBlank(char16_t c) {
    return c == u' ' || EndsItem(c);
}

// Where the value of the element `tag` goes on after the break at p: at the "<" of the
// element's own closing tag when the text from the break runs up to it, or at the end of the
// file when it runs there, so long as the value so far or that text holds more than blanks and
// breaks. Else nullptr: the break ends the item, so that an opening tag followed on a later line
// by its own closing tag stays an empty container.
const char16_t* BreakInValue(const char16_t* p, const char16_t* end, const Text& tag,
                             const Text& value) {
    bool blanksOnly = value.empty();
    for (; p != end && *p != u'<'; ++p)
        blanksOnly = blanksOnly && IsBlank(*p);
    if (blanksOnly)
        return nullptr;
    if (p == end)
        return end;
    const auto rest = static_cast<size_t>(end - p);
    if (rest < tag.size() + 3 || p[1] != u'/' || !std::equal(tag.begin(), tag.end(), p + 2) ||
        p[2 + tag.size()] != u'>')
        return nullptr;
    return p;
}

// Appends the units, each TAB, CR and LF as a blank, as the writer writes them.
void AppendAsBlanks(Text& value, const char16_t* p, const char16_t* end) {
    for (; p != end; ++p)
        value.push_back(EndsItem(*p) ? u' ' : *p);
}

// One item from unit i on: the tag after "<" up to ">", the value up to "</", the closing tag's
// name passed over up to ">". A TAB, CR or LF ends the item wherever it stands, except inside a
// value that runs on to its closing tag, or as the unit after a "<" of the value: there it is a
// blank of the value.
ItemEnd ScanItem(const char16_t*& p, const char16_t* end, Text& tag, Text& value) {
    p = FindMarkOrItemEnd(p, end, u'<');
    if (p == end)
        return ItemEnd::FileEndBetweenItems;
    if (*p++ != u'<')
        return ItemEnd::LineEnd;
    const char16_t* start = p;
    p = FindMarkOrItemEnd(p, end, u'>');
    tag.assign(start, static_cast<size_t>(p - start));
    if (p == end)
        return ItemEnd::FileEndInItem;
    if (*p++ != u'>')
        return ItemEnd::LineEnd;
    // A closing tag standing alone has no value: a break ends it.
    const bool closingTag = !tag.empty() && tag.front() == u'/';
    while (true) {
        start = p;
        p = FindMarkOrItemEnd(p, end, u'<');
        value.append(start, static_cast<size_t>(p - start));
        if (p == end)
            return value.empty() ? ItemEnd::FileEndAfterTag : ItemEnd::FileEndInItem;
        if (*p != u'<') {
            const char16_t* closing = closingTag ? nullptr : BreakInValue(p, end, tag, value);
            if (closing == nullptr) {
                ++p;
                return ItemEnd::LineEnd;
            }
            if (closing == end) {
                p = end;
                return ItemEnd::FileEndInItem;
            }
            AppendAsBlanks(value, p, closing);
            p = closing;
        }
        if (++p == end) {
            value.push_back(u'<');
            return ItemEnd::FileEndInItem;
        }
        const char16_t next = *p++;
        if (next == u'/')
            break;
        value.push_back(u'<');
        value.push_back(EndsItem(next) ? u' ' : next);
    }
    p = FindMarkOrItemEnd(p, end, u'>');
    if (p == end)
        return ItemEnd::FileEndInItem;
    return *p++ == u'>' ? ItemEnd::ClosingTag : ItemEnd::LineEnd;
}

} // namespace

bool CXmlLoad::Open(const DocumentSource& document) {
    Close();
    Level = 0;
    SwapBytes = true;
    incomplete_ = false;
    std::optional<std::string> read;
    if (!document.Bytes()) {
        read = ReadFileBytes(document.File());
        if (!read)
            return false;
    }
    const std::string_view bytes = read ? std::string_view(*read) : *document.Bytes();
    path_ = document.File();
    // An odd trailing byte is the end of the file. The units are copied whole where the
    // machine's order is the file's: the scan then reads them as they are.
    units_.emplace(bytes.size() / 2);
    if constexpr (std::endian::native == std::endian::little) {
        if (!units_->empty()) // an empty vector may have no storage to copy into
            std::memcpy(units_->data(), bytes.data(), 2 * units_->size());
    } else {
        for (size_t i = 0; i < units_->size(); ++i)
            (*units_)[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                 static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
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
    itemStart_ = position_;
    const ItemEnd itemEnd = ScanItem(p, begin + units_->size(), Tag, Value);
    position_ = static_cast<size_t>(p - begin);
    const bool standsAlone = itemEnd == ItemEnd::LineEnd || itemEnd == ItemEnd::FileEndAfterTag;
    if (standsAlone && Value.empty() && !Tag.empty())
        Level += Tag.front() == u'/' ? -1 : 1;
    switch (itemEnd) {
    case ItemEnd::LineEnd:
    case ItemEnd::ClosingTag:
        return Level;
    case ItemEnd::FileEndBetweenItems:
    case ItemEnd::FileEndAfterTag:
        // A tag on the last line without a line end is whole; the document is whole when it
        // closed the root.
        incomplete_ = incomplete_ || Level > 0;
        break;
    case ItemEnd::FileEndInItem:
        incomplete_ = true;
        break;
    }
    if (incomplete_) {
        // The item cut off by the end is not handed out: "<Flow>12" of "<Flow>1250</Flow>"
        // would otherwise reach the caller as a value.
        Tag.clear();
        Value.clear();
    }
    Level = 0;
    return Level;
}

DocumentPlace CXmlLoad::Place() const {
    int32_t line = 1;
    if (units_) {
        const auto first = units_->begin();
        line += static_cast<int32_t>(
            std::count(first, first + static_cast<std::ptrdiff_t>(itemStart_), u'\n'));
    }
    return {FromPath(path_), Tag, line};
}

void CXmlLoad::RaiseHere(Text message) const {
    throw Error(std::move(message), Place());
}

void CXmlLoad::Close() {
    units_.reset();
    path_.clear();
    position_ = 0;
    itemStart_ = 0;
    exchanged_ = false;
}

} // namespace tarvio
