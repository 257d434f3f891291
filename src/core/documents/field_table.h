#pragma once

#include "core/common/text.h"
#include "core/documents/same_tag.h"
#include "core/documents/xml_load.h"
#include "core/documents/xml_save.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace tarvio {

// One stored leaf element of a document: its tag and the member that holds it. The member's
// type is the element's form (text, integer, byte, real, flag, or a real the record may lack),
// so reading and writing cannot take two forms of it.
template <typename Record> struct Field {
    std::u16string_view tag;
    std::variant<Text Record::*, int32_t Record::*, uint8_t Record::*, double Record::*,
                 bool Record::*, std::optional<double> Record::*>
        member;
};

// The fields of a table found by their tag in one step: each tag has a slot chosen by its
// length and its first and last units, the next free one when another tag took it.
template <typename Record, size_t N> class FieldIndex {
public:
    consteval explicit FieldIndex(std::span<const Field<Record>, N> fields)
        : fields_(Copied(fields, std::make_index_sequence<N>())) {
        for (size_t i = 0; i < N; ++i)
            integerForms_[i] = std::holds_alternative<int32_t Record::*>(fields_[i].member) ||
                               std::holds_alternative<uint8_t Record::*>(fields_[i].member) ||
                               std::holds_alternative<bool Record::*>(fields_[i].member);
        for (size_t i = 0; i < N; ++i) {
            // Each tag names one field, so that the field expected and the one searched for are
            // the same. A tag that breaks this fails the compilation here.
            if (fields_[i].tag.empty())
                throw "a field without a tag";
            for (size_t j = 0; j < i; ++j) {
                if (fields_[j].tag == fields_[i].tag)
                    throw "two fields of one tag";
            }
        }
        seed_ = LeastCollidingSeed();
        Fill(seed_, slots_);
    }

    // The position in the table of the first field of the tag, or nothing.
    constexpr std::optional<size_t> Find(std::u16string_view tag) const {
        if (tag.empty())
            return std::nullopt;
        for (size_t slot = Slot(tag, seed_);; slot = (slot + 1) % kSlots) {
            const uint8_t entry = slots_[slot];
            if (entry == 0)
                return std::nullopt;
            if (std::is_constant_evaluated() ? fields_[entry - 1].tag == tag
                                             : SameTag(fields_[entry - 1].tag, tag))
                return entry - 1;
        }
    }
    // As Find, the field at `expected` compared first: a document gives an element's leaves in
    // the order they are written, so that a reader expecting the field after the last one knows
    // the field before the tag is read, and the search waits on nothing.
    constexpr std::optional<size_t> Find(std::u16string_view tag, size_t expected) const {
        if (expected < N && SameTag(fields_[expected].tag, tag))
            return expected;
        return Find(tag);
    }
    constexpr const Field<Record>& operator[](size_t position) const { return fields_[position]; }
    constexpr std::span<const Field<Record>, N> Fields() const { return fields_; }
    // Whether the field's form is an integer one (integer, byte, flag), whose value must be an
    // integer.
    constexpr bool IntegerForm(size_t position) const { return integerForms_[position]; }
    static constexpr size_t size() { return N; }

private:
    // Room enough that a slot stays free for every search to end at.
    static constexpr size_t kSlots = 64;
    static_assert(N < kSlots && N < 255);
    using Slots = std::array<uint8_t, kSlots>;

    template <size_t... I>
    static consteval std::array<Field<Record>, N> Copied(std::span<const Field<Record>, N> fields,
                                                         std::index_sequence<I...>) {
        return {fields[I]...};
    }
    static constexpr size_t Slot(std::u16string_view tag, uint32_t seed) {
        const uint32_t key = static_cast<uint32_t>(tag.size()) << 20 ^
                             static_cast<uint32_t>(tag.front()) << 10 ^ tag.back();
        return (key * seed) >> 26;
    }
    // Each field in its slot, or the next free one; the count of fields that took another.
    constexpr int Fill(uint32_t seed, Slots& slots) const {
        slots = {};
        int moved = 0;
        for (size_t i = 0; i < N; ++i) {
            size_t slot = Slot(fields_[i].tag, seed);
            for (; slots[slot] != 0; slot = (slot + 1) % kSlots)
                ++moved;
            slots[slot] = static_cast<uint8_t>(i + 1);
        }
        return moved;
    }
    // Tags of the same length, first and last unit always share a slot; the others rarely need
    // more than a few seeds tried.
    constexpr uint32_t LeastCollidingSeed() const {
        constexpr uint32_t kFirstSeed = 0x9E3779B1;
        constexpr uint32_t kSeedsTried = 4096;
        uint32_t best = kFirstSeed;
        Slots slots{};
        int least = Fill(best, slots);
        for (uint32_t seed = kFirstSeed + 2; least > 0 && seed != kFirstSeed + 2 * kSeedsTried;
             seed += 2) {
            const int moved = Fill(seed, slots);
            if (moved < least) {
                least = moved;
                best = seed;
            }
        }
        return best;
    }

    std::array<Field<Record>, N> fields_;
    std::array<bool, N> integerForms_{};
    Slots slots_{};
    uint32_t seed_ = 0;
};

template <typename Record, size_t N>
FieldIndex(const Field<Record> (&)[N]) -> FieldIndex<Record, N>;
template <typename Record, size_t N>
FieldIndex(std::span<const Field<Record>, N>) -> FieldIndex<Record, N>;

// Raises the conversion error, placed at the current item, when the value of a field of an
// integer form is not an integer.
template <typename Record, size_t N>
void CheckValue(const CXmlLoad& xml, const FieldIndex<Record, N>& fields, size_t position) {
    if (fields.IntegerForm(position))
        static_cast<void>(xml.IntegerValue());
}

// A value in each form as CXmlLoad reads it, from a value that CheckValue let pass. Inline: a
// document has as many leaves as lines.
inline void TakeValue(std::u16string_view value, Text& out) {
    // Into the room the text has: most values are a few units, and most texts held one before.
    out.clear();
    out.append(value);
}
inline void TakeValue(std::u16string_view value, int32_t& out) {
    out = StrToInt(value);
}
// The low eight bits of the integer.
inline void TakeValue(std::u16string_view value, uint8_t& out) {
    out = static_cast<uint8_t>(StrToInt(value) & 0xFF);
}
inline void TakeValue(std::u16string_view value, bool& out) {
    out = StrToInt(value) > 0;
}
inline void TakeValue(std::u16string_view value, double& out) {
    out = ParseNumber(value);
}
inline void TakeValue(std::u16string_view value, std::optional<double>& out) {
    out = ParseNumber(value);
}

// Each form written as CXmlSave writes it; a real the record lacks is not written.
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, const Text& value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, int32_t value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, uint8_t value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, double value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, bool value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, const std::optional<double>& value);

// The field of the current item's tag: the one at `*next` when that is it, then `*next` becomes
// the one after the field found; found in the table when no field is expected.
template <typename Record, size_t N>
std::optional<size_t> FieldOf(const CXmlLoad& xml, const FieldIndex<Record, N>& fields,
                              size_t* next) {
    if (next == nullptr)
        return fields.Find(xml.Tag);
    const std::optional<size_t> position = fields.Find(xml.Tag, *next);
    if (position)
        *next = *position + 1;
    return position;
}

// The current item goes to the field of its tag; false when no field claims it. A value that is
// not an integer raises before the field changes. `next`, when given, is the field expected (see
// FieldOf).
template <typename Record, size_t N>
bool ReadLeaf(const CXmlLoad& xml, const FieldIndex<Record, N>& fields, Record& record,
              size_t* next = nullptr) {
    const std::optional<size_t> position = FieldOf(xml, fields, next);
    if (!position)
        return false;
    CheckValue(xml, fields, *position);
    std::visit([&](auto member) { TakeValue(xml.Value, record.*member); },
               fields[*position].member);
    return true;
}

// The value a document gives a field, a view into the open document; none when it gives none.
class GivenValue {
public:
    GivenValue() = default;
    explicit GivenValue(std::u16string_view value)
        : data_(value.data() != nullptr ? value.data() : u""),
          size_(static_cast<uint32_t>(value.size())) {}
    explicit operator bool() const { return data_ != nullptr; }
    std::u16string_view operator*() const { return {data_, size_}; }

private:
    const char16_t* data_ = nullptr;
    uint32_t size_ = 0;
};

// What a document gives the fields of a table, for a reader that changes its record only once
// the whole document was read: so that reading never copies the record, and fails without a
// trace.
template <typename Record, size_t N> using GivenValues = std::array<GivenValue, N>;

// As ReadLeaf, the value kept in the field's place.
template <typename Record, size_t N>
bool GiveLeaf(const CXmlLoad& xml, const FieldIndex<Record, N>& fields,
              GivenValues<Record, N>& given, size_t* next = nullptr) {
    const std::optional<size_t> position = FieldOf(xml, fields, next);
    if (!position)
        return false;
    CheckValue(xml, fields, *position);
    given[*position] = GivenValue(xml.Value);
    return true;
}

// Room in the record's texts for the values given, the record unchanged otherwise: made for
// every record a read changes before TakeGiven changes any, nothing can fail half-way.
template <typename Record, size_t N>
void MakeRoom(const GivenValues<Record, N>& given, const FieldIndex<Record, N>& fields,
              Record& record) {
    for (size_t i = 0; i < N; ++i) {
        const auto* text = std::get_if<Text Record::*>(&fields[i].member);
        if (text == nullptr || !given[i])
            continue;
        Text& room = record.*(*text);
        if (room.capacity() < (*given[i]).size())
            room.reserve((*given[i]).size());
    }
}

// Every value given goes to its field; the others keep theirs.
template <typename Record, size_t N>
void TakeGiven(const GivenValues<Record, N>& given, const FieldIndex<Record, N>& fields,
               Record& record) {
    for (size_t i = 0; i < N; ++i) {
        if (given[i])
            std::visit([&](auto member) { TakeValue(*given[i], record.*member); },
                       fields[i].member);
    }
}

// Every field of the table, in its order.
template <typename Record>
void WriteLeaves(CXmlSave& xml, std::span<const Field<Record>> fields, const Record& record) {
    for (const Field<Record>& field : fields) {
        const auto write = [&](auto member) { WriteFieldValue(xml, field.tag, record.*member); };
        std::visit(write, field.member);
    }
}

} // namespace tarvio
