#include "core/documents/xml_load.h"

#include "core/common/file_bytes.h"
#include "core/documents/same_tag.h"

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

// The first unit from p on that is the mark or ends the item; end when there is none. The mark
// is fixed when compiled, so that the search holds it as it holds the breaks.
template <char16_t Mark> char16_t* FindMarkOrItemEnd(char16_t* p, char16_t* end) {
#ifdef __SSE2__
    // Eight units at a time while eight remain: the scan runs over every unit of a document.
    const __m128i marks = _mm_set1_epi16(static_cast<short>(Mark));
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
    while (p != end && *p != Mark && !EndsItem(*p))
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

bool IsSpaceOrBreak(char16_t c) {
    return c == u' ' || EndsItem(c);
}

// Where the value of the element `tag` goes on after the break at p: at the "<" of the
// element's own closing tag when the text from the break runs up to it, or at the end of the
// file when it runs there, so long as the value so far or that text holds more than blanks and
// breaks. Else nullptr: the break ends the item, so that an opening tag followed on a later line
// by its own closing tag stays an empty container.
char16_t* BreakInValue(char16_t* p, char16_t* end, std::u16string_view tag, bool valueEmpty) {
    bool blanksOnly = valueEmpty;
    for (; p != end && *p != u'<'; ++p)
        blanksOnly = blanksOnly && IsSpaceOrBreak(*p);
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

// One item scanned in place into the tag and value given, as views into the units.
class ItemScan {
public:
    ItemScan(char16_t* begin, char16_t* end, std::u16string_view& tagView,
             std::u16string_view& valueView, std::vector<size_t>& blankedLineEnds)
        : tag(tagView), value(valueView), begin_(begin), end_(end),
          blankedLineEnds_(blankedLineEnds) {}

    // The "<" that opens the item; nullptr for an item without a tag.
    const char16_t* opening = nullptr;
    std::u16string_view& tag;
    std::u16string_view& value;

    // One item from p on: the tag after "<" up to ">", the value up to "</", the closing tag's
    // name passed over up to ">". A TAB, CR or LF ends the item wherever it stands, except
    // inside a value that runs on to its closing tag, or as the unit after a "<" of the value:
    // there it is a blank of the value, made one in place.
    ItemEnd Scan(char16_t*& p) {
        p = FindMarkOrItemEnd<u'<'>(p, end_);
        if (p == end_)
            return ItemEnd::FileEndBetweenItems;
        if (*p != u'<') {
            ++p;
            return ItemEnd::LineEnd;
        }
        return ScanFromTag(p);
    }

    // As Scan, from the "<" of the next item with a tag on: what stands before it (the
    // indentation, line ends, stray text) are items without a tag.
    ItemEnd ScanTagged(char16_t*& p, const UnitMarks& marks) {
        p = begin_ + marks.NextOpening(Index(p), Size());
        if (p == end_)
            return ItemEnd::FileEndBetweenItems;
        return ScanFromTag(p);
    }

private:
    size_t Index(const char16_t* p) const { return static_cast<size_t>(p - begin_); }
    size_t Size() const { return static_cast<size_t>(end_ - begin_); }

    // From the "<" at p on.
    ItemEnd ScanFromTag(char16_t*& p) {
        opening = p++;
        char16_t* start = p;
        p = FindMarkOrItemEnd<u'>'>(p, end_);
        tag = View(start, p);
        if (p == end_)
            return ItemEnd::FileEndInItem;
        if (*p++ != u'>')
            return ItemEnd::LineEnd;
        // A closing tag standing alone has no value: a break ends it.
        const bool closingTag = !tag.empty() && tag.front() == u'/';
        start = p;
        while (true) {
            p = FindMarkOrItemEnd<u'<'>(p, end_);
            value = View(start, p);
            if (p == end_)
                return value.empty() ? ItemEnd::FileEndAfterTag : ItemEnd::FileEndInItem;
            if (*p != u'<') {
                char16_t* closing =
                    closingTag ? nullptr : BreakInValue(p, end_, tag, value.empty());
                if (closing == nullptr) {
                    ++p;
                    return ItemEnd::LineEnd;
                }
                if (closing == end_) {
                    p = end_;
                    return ItemEnd::FileEndInItem;
                }
                for (; p != closing; ++p)
                    Blank(p);
            }
            if (++p == end_)
                return ItemEnd::FileEndInItem;
            if (*p == u'/')
                break;
            Blank(p++);
        }
        value = View(start, p - 1);
        ++p;
        // The closing tag of the element's own name, most often: compared, not searched.
        const auto rest = static_cast<size_t>(end_ - p);
        if (rest > tag.size() && SameTag(View(p, p + tag.size()), tag) && p[tag.size()] == u'>') {
            p += tag.size() + 1;
            return ItemEnd::ClosingTag;
        }
        p = FindMarkOrItemEnd<u'>'>(p, end_);
        if (p == end_)
            return ItemEnd::FileEndInItem;
        return *p++ == u'>' ? ItemEnd::ClosingTag : ItemEnd::LineEnd;
    }

    static std::u16string_view View(const char16_t* from, const char16_t* to) {
        return {from, static_cast<size_t>(to - from)};
    }

    // A TAB, CR or LF of a value made the blank it reads as.
    void Blank(char16_t* p) {
        if (*p == u'\n')
            blankedLineEnds_.push_back(static_cast<size_t>(p - begin_));
        if (EndsItem(*p))
            *p = u' ';
    }

    char16_t* begin_;
    char16_t* end_;
    std::vector<size_t>& blankedLineEnds_;
};

} // namespace

bool CXmlLoad::Open(const DocumentSource& document) {
    Close();
    Level = 0;
    SwapBytes = true;
    incomplete_ = false;
    if (document.Bytes()) {
        // An odd trailing byte is the end of the document.
        const std::string_view bytes = *document.Bytes();
        size_ = bytes.size() / 2;
        units_ = std::make_unique_for_overwrite<char16_t[]>(size_ + kUnitSlack);
        if (size_ > 0)
            std::memcpy(units_.get(), bytes.data(), 2 * size_);
        std::fill_n(units_.get() + size_, kUnitSlack, u'\0');
    } else {
        std::optional<FileUnits> read = ReadFileUnits(document.File());
        if (!read)
            return false;
        units_ = std::move(read->units);
        size_ = read->size;
    }
    path_ = document.File();
    // The units are the file's bytes as the machine reads them: exchanged where its order is not
    // the file's.
    exchanged_ = std::endian::native == std::endian::big;
    return true;
}

void CXmlLoad::MatchByteOrder() {
    if (SwapBytes == exchanged_)
        return;
    for (size_t i = position_; i < size_; ++i)
        units_[i] = Exchanged(units_[i]);
    exchanged_ = SwapBytes;
    marks_.Forget();
    openingFrom_ = kNoPosition;
}

bool CXmlLoad::CheckHeader() {
    if (position_ >= size_)
        return false;
    const char16_t mark = units_[position_++];
    SwapBytes = (exchanged_ ? Exchanged(mark) : mark) == 0xFFFE;
    MatchByteOrder();
    // Up to the first LF or TAB, which is passed over too, or up to the limit.
    const std::u16string_view rest(units_.get() + position_,
                                   std::min(size_ - position_, kHeaderLineLimit));
    const size_t lineEnd = std::min(rest.find_first_of(u"\n\t"), rest.size());
    position_ += lineEnd < rest.size() ? lineEnd + 1 : rest.size();
    return rest.substr(0, lineEnd).find(u"xml") != std::u16string_view::npos;
}

const UnitMarks& CXmlLoad::Marks() {
    if (!marks_.Found())
        marks_.Find(units_.get(), size_);
    return marks_;
}

bool CXmlLoad::ReadRegularItem() {
    if (!units_ || SwapBytes != exchanged_)
        return false;
    const UnitMarks& marks = Marks();
    const char16_t* const units = units_.get();
    const size_t opening =
        position_ == openingFrom_ ? nextOpening_ : marks.NextOpening(position_, size_);
    if (opening == size_)
        return false;
    // The marks of the line from its "<" on, as bits from there: the tag ends at the first ">"
    // or break, the value at the first "<" or break after the "<" itself. A line longer than the
    // bits, or a "<" within the tag, goes through the general scan.
    const UnitMarks::Bits line = marks.At(opening);
    const uint64_t tagEnds = line.closings | line.breaks;
    const uint64_t valueEnds = (line.openings | line.breaks) & ~uint64_t{1};
    if (tagEnds == 0 || valueEnds == 0)
        return false;
    const auto tagLength = static_cast<size_t>(std::countr_zero(tagEnds));
    const auto valueOffset = static_cast<size_t>(std::countr_zero(valueEnds));
    const size_t tagEnd = opening + tagLength;
    const size_t valueEnd = opening + valueOffset;
    if ((line.closings >> tagLength & 1) == 0 || valueEnd < tagEnd)
        return false;
    const std::u16string_view tag(units + opening + 1, tagLength - 1);
    // The first "<" after the value's end, when the bits hold it.
    const uint64_t openingsAfter = line.openings & ~((uint64_t{2} << valueOffset) - 1);
    const size_t nextOpening = openingsAfter != 0
                                   ? opening + static_cast<size_t>(std::countr_zero(openingsAfter))
                                   : kNoPosition;
    size_t next = 0;
    int32_t level = Level;
    if ((line.openings >> valueOffset & 1) != 0) {
        // The element's own closing tag, or the general scan.
        const size_t closing = valueEnd + 2;
        if (units[valueEnd + 1] != u'/' || closing + tag.size() >= size_ ||
            !SameTag(std::u16string_view(units + closing, tag.size()), tag) ||
            units[closing + tag.size()] != u'>')
            return false;
        next = closing + tag.size() + 1;
    } else {
        // A break ends a closing tag, and an opening tag followed by blanks alone up to the next
        // "<", a container's.
        const bool closingTag = !tag.empty() && tag.front() == u'/';
        if (!closingTag) {
            if (valueEnd != tagEnd + 1)
                return false;
            const size_t blanksEnd =
                nextOpening != kNoPosition ? nextOpening : marks.NextOpening(valueEnd, size_);
            // Breaks alone, most often: their bits are all set.
            const uint64_t between = blanksEnd - opening < UnitMarks::kBlock
                                         ? (uint64_t{1} << (blanksEnd - opening)) - 1
                                         : ~uint64_t{0};
            const uint64_t blanks = between & ~((uint64_t{1} << valueOffset) - 1);
            if ((line.breaks & blanks) != blanks || blanksEnd - opening > UnitMarks::kBlock) {
                for (size_t i = valueEnd; i < blanksEnd; ++i) {
                    if (!IsSpaceOrBreak(units[i]))
                        return false;
                }
            }
        }
        next = valueEnd + 1;
        if (valueEnd == tagEnd + 1 && !tag.empty())
            level += closingTag ? -1 : 1;
    }
    Tag = tag;
    Value = std::u16string_view(units + tagEnd + 1, valueEnd - tagEnd - 1);
    itemStart_ = opening;
    position_ = next;
    Level = level;
    openingFrom_ = nextOpening != kNoPosition ? next : kNoPosition;
    nextOpening_ = nextOpening;
    return true;
}

int32_t CXmlLoad::ReadItem(bool tagged) {
    Tag = {};
    Value = {};
    if (!units_) {
        Level = 0;
        return Level;
    }
    MatchByteOrder();
    char16_t* const begin = units_.get();
    char16_t* p = begin + position_;
    ItemScan scan(begin, begin + size_, Tag, Value, blankedLineEnds_);
    const ItemEnd itemEnd = tagged ? scan.ScanTagged(p, Marks()) : scan.Scan(p);
    position_ = static_cast<size_t>(p - begin);
    if (scan.opening != nullptr)
        itemStart_ = static_cast<size_t>(scan.opening - begin);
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
        Tag = {};
        Value = {};
    }
    Level = 0;
    return Level;
}

DocumentPlace CXmlLoad::Place() const {
    const auto* first = units_.get();
    const auto lineEnds =
        std::count(first, first + static_cast<std::ptrdiff_t>(itemStart_), u'\n') +
        (std::lower_bound(blankedLineEnds_.begin(), blankedLineEnds_.end(), itemStart_) -
         blankedLineEnds_.begin());
    return {FromPath(path_), Text(Tag), 1 + static_cast<int32_t>(lineEnds)};
}

void CXmlLoad::RaiseHere(Text message) const {
    throw Error(std::move(message), Place());
}

void CXmlLoad::Close() {
    units_.reset();
    size_ = 0;
    path_.clear();
    position_ = 0;
    itemStart_ = 0;
    blankedLineEnds_.clear();
    marks_.Forget();
    openingFrom_ = kNoPosition;
    exchanged_ = false;
}

} // namespace tarvio
