#pragma once

#include "core/common/error.h"
#include "core/common/number.h"
#include "core/common/text.h"
#include "core/documents/document_source.h"
#include "core/documents/unit_marks.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace tarvio {

// Forward-only scanner of the system's XML dialect: hands out one item (tag and value) at a
// time with its nesting level. The Read... operations claim the current item by its exact tag.
// A TAB, CR or LF inside a leaf's value is a blank of the value when the text after it runs up
// to the element's own closing tag; otherwise it ends the item, as at the end of a line. Tag and
// Value are views into the document, valid until it is closed.
class CXmlLoad {
public:
    int32_t Level = 0;
    std::u16string_view Tag;
    std::u16string_view Value;
    bool SwapBytes = false;

    // False for a file that is anything but a regular file of at most kMaxFileBytes (see
    // ReadFileBytes); bytes in memory always open.
    bool Open(const DocumentSource& document);
    bool IsOpen() const { return units_ != nullptr; }
    // Consumes the first line; true when it contains "xml". Decides SwapBytes.
    bool CheckHeader();
    // True once the file ended inside an element or inside an item (which is then not handed
    // out): what was read is all there is of an incomplete document.
    bool Incomplete() const { return incomplete_; }
    // The units of the document not yet scanned.
    size_t UnitsLeft() const { return size_ - position_; }
    // The next item; each TAB of the indentation and each line end is one without a tag.
    int32_t ReadNext() {
        // Those end at once and cost no call.
        if (position_ < size_ && SwapBytes == exchanged_ && EndsItem(units_[position_])) {
            ++position_;
            Tag = {};
            Value = {};
            return Level;
        }
        return ReadItem(false);
    }
    // The next item with a tag, or the next item at level 0: within the root the items without
    // a tag, or with an empty one, are passed over, as the readers pass over them. What ReadNext
    // gives after them.
    int32_t ReadNextTagged() {
        while (Level != 0) {
            const int32_t level = ReadRegularItem() ? Level : ReadItem(true);
            if (!Tag.empty() || level == 0)
                return level;
        }
        return ReadNext();
    }

    bool ReadText(std::u16string_view name, Text& out) const {
        if (Tag != name)
            return false;
        out = Value;
        return true;
    }
    // The integer forms raise the conversion error on text that is not an integer, placed at
    // the current item.
    bool ReadInt(std::u16string_view name, int32_t& out) const {
        if (Tag != name)
            return false;
        out = IntegerValue();
        return true;
    }
    bool ReadByte(std::u16string_view name, uint8_t& out) const {
        if (Tag != name)
            return false;
        out = ByteValue();
        return true;
    }
    bool ReadBool(std::u16string_view name, bool& out) const {
        if (Tag != name)
            return false;
        out = FlagValue();
        return true;
    }
    bool ReadFloat(std::u16string_view name, double& out) const {
        if (Tag != name)
            return false;
        out = RealValue();
        return true;
    }

    // The current item's value in each form, as the Read... operations take it, for a caller
    // that has matched the tag itself.
    int32_t IntegerValue() const {
        try {
            return StrToInt(Value);
        } catch (const Error& error) {
            RaiseHere(error.Message());
        }
    }
    // The low eight bits of the integer.
    uint8_t ByteValue() const { return static_cast<uint8_t>(IntegerValue() & 0xFF); }
    bool FlagValue() const { return IntegerValue() > 0; }
    double RealValue() const { return ParseNumber(Value); }

    void Close();

    // Where the current item stands: the file, its tag and its line (the declaration is line 1).
    DocumentPlace Place() const;
    // Raises the error of the document's content with the message, placed at the current item.
    [[noreturn]] void RaiseHere(Text message) const;

private:
    static bool EndsItem(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r'; }
    // The next item with a tag where it is a regular one, found from the marks alone:
    // "<tag>value</tag>" with no "<", ">" or break in tag or value; an opening tag followed by a
    // break and blanks up to the next "<" (a container's); a closing tag before a break. False
    // for any other, with nothing changed, for ReadItem to scan.
    bool ReadRegularItem();
    // The marks of the units, found at the first use.
    const UnitMarks& Marks();
    // The rest of ReadNext and ReadNextTagged: an item, or the end of the document.
    int32_t ReadItem(bool tagged);
    // Exchanges the bytes of the units still to read once SwapBytes asks for the other order.
    void MatchByteOrder();

    // The units of the file. Those from position_ on are exchanged in place once SwapBytes asks
    // for the other order, so that the scan reads them as they are; a TAB, CR or LF a value
    // reads as a blank is made one in place, so that every value is a view into them.
    std::unique_ptr<char16_t[]> units_;
    size_t size_ = 0;
    std::filesystem::path path_;
    size_t position_ = 0;
    // Where the current item with a tag began.
    size_t itemStart_ = 0;
    // The places of the line ends made blanks, in order: the lines are counted with them.
    std::vector<size_t> blankedLineEnds_;
    // The marks that ReadNextTagged finds its items by, found at its first item.
    UnitMarks marks_;
    // The next "<" from openingFrom_ on, as the last regular line found it.
    static constexpr size_t kNoPosition = ~size_t{0};
    size_t openingFrom_ = kNoPosition;
    size_t nextOpening_ = 0;
    bool incomplete_ = false;
    // Whether the units from position_ on are exchanged.
    bool exchanged_ = false;
};

} // namespace tarvio
