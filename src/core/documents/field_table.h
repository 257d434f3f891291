#pragma once

#include "core/common/text.h"
#include "core/documents/xml_load.h"
#include "core/documents/xml_save.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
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

// The current item's value in each form, as CXmlLoad reads it. Inline: a document has as many
// leaves as lines.
inline void ReadFieldValue(const CXmlLoad& xml, Text& out) {
    out = xml.Value;
}
inline void ReadFieldValue(const CXmlLoad& xml, int32_t& out) {
    out = xml.IntegerValue();
}
inline void ReadFieldValue(const CXmlLoad& xml, uint8_t& out) {
    out = xml.ByteValue();
}
inline void ReadFieldValue(const CXmlLoad& xml, double& out) {
    out = xml.RealValue();
}
inline void ReadFieldValue(const CXmlLoad& xml, bool& out) {
    out = xml.FlagValue();
}
inline void ReadFieldValue(const CXmlLoad& xml, std::optional<double>& out) {
    out = xml.RealValue();
}

// Each form written as CXmlSave writes it; a real the record lacks is not written.
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, const Text& value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, int32_t value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, uint8_t value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, double value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, bool value);
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, const std::optional<double>& value);

// The current item goes to the first field of its tag; false when no field claims it.
template <typename Record>
bool ReadLeaf(const CXmlLoad& xml, std::span<const Field<Record>> fields, Record& record) {
    for (const Field<Record>& field : fields) {
        if (xml.Tag != field.tag)
            continue;
        const auto read = [&](auto member) { ReadFieldValue(xml, record.*member); };
        std::visit(read, field.member);
        return true;
    }
    return false;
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
