/*
 * Writes one XML leaf for a record's member, the overload for the member's type choosing the form
 * when WriteLeaves visits a field.
 */
#include "core/documents/field_table.h"

namespace tarvio {

void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, const Text& value) {
    xml.WriteText(tag, value);
}
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, int32_t value) {
    xml.WriteInt(tag, value);
}
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, uint8_t value) {
    xml.WriteInt(tag, value);
}
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, double value) {
    xml.WriteFloat(tag, value);
}
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, bool value) {
    xml.WriteBool(tag, value);
}
// A missing real leaves no element while a stored 0 is written, so a document keeps the two apart.
void WriteFieldValue(CXmlSave& xml, std::u16string_view tag, const std::optional<double>& value) {
    if (value)
        xml.WriteFloat(tag, *value);
}

} // namespace tarvio
