#pragma once

#include "core/common/error.h"
#include "core/common/number.h"
#include "core/common/text.h"
#include "core/documents/document_source.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tarvio {

// Forward-only scanner of the system's XML dialect: hands out one item (tag and value) at a
// time with its nesting level. The Read... operations claim the current item by its exact tag.
// A TAB, CR or LF inside a leaf's value is a blank of the value when the text after it runs up
// to the element's own closing tag; otherwise it ends the item, as at the end of a line.
class CXmlLoad {
public:
    int32_t Level = 0;
    Text Tag;
    Text Value;
    bool SwapBytes = false;

    // False for a file that is anything but a regular file of at most kMaxFileBytes (see
    // ReadFileBytes); bytes in memory always open.
    bool Open(const DocumentSource& document);
    bool IsOpen() const { return units_.has_value(); }
    // Consumes the first line; true when it contains "xml". Decides SwapBytes.
    bool CheckHeader();
    // True once the file ended inside an element or inside an item (which is then not handed
    // out): what was read is all there is of an incomplete document.
    bool Incomplete() const { return incomplete_; }
    // The units of the document not yet scanned.
    size_t UnitsLeft() const { return units_ ? units_->size() - position_ : 0; }
    int32_t ReadNext() {
        Tag.clear();
        Value.clear();
        // Most items of a document are the TABs of its indentation: they end at once and cost
        // no call.
        if (units_ && SwapBytes == exchanged_ && position_ < units_->size()) {
            const char16_t c = (*units_)[position_];
            if (c == u'\t' || c == u'\n' || c == u'\r') {
                ++position_;
                return Level;
            }
        }
        return ReadItem();
    }

    // Inline, so that an item of another tag, most items of a document, costs only the
    // comparison of the tags.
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
    // The rest of ReadNext: an item with a tag, or the end of the document.
    int32_t ReadItem();
    // Exchanges the bytes of the units still to read once SwapBytes asks for the other order.
    void MatchByteOrder();

    // The units of the file; those from position_ on are exchanged in place once SwapBytes
    // asks for the other order, so that the scan reads them as they are.
    std::optional<std::vector<char16_t>> units_;
    std::filesystem::path path_;
    size_t position_ = 0;
    // Where the current item with a tag began.
    size_t itemStart_ = 0;
    bool incomplete_ = false;
    // Whether the units from position_ on are exchanged.
    bool exchanged_ = false;
};

} // namespace tarvio
