#include "valves/valve_document.h"

#include "documents/xml_load.h"
#include "lang/translate.h"
#include "valves/catalogue_folder.h"

#include <array>
#include <optional>

namespace tarvio {

namespace {

constexpr std::array<std::u16string_view, 16> kCoefficientNames = {
    u"K01", u"K02", u"K03", u"K04", u"K05", u"K06", u"K07", u"K08",
    u"K09", u"K10", u"K11", u"K12", u"K13", u"K14", u"K15", u"K16"};

// What an unloadable document leaves: whatever valve was loaded before no longer shows.
void ResetWithNames(TValve& valve) {
    ResetCharacteristic(valve);
    valve.Name = DisplayName(valve);
    valve.Desc = valve.Manufacturer + u" - " + valve.Name;
}

void ReadItem(const CXmlLoad& xml, TValve& valve) {
    if (xml.ReadText(u"Name", valve.Name) || xml.ReadByte(u"Type", valve.Type) ||
        xml.ReadText(u"Img", valve.Img) || xml.ReadText(u"Desc", valve.Desc) ||
        xml.ReadFloat(u"A01", valve.A01) || xml.ReadFloat(u"A02", valve.A02) ||
        xml.ReadFloat(u"A03", valve.A03))
        return;
    for (size_t i = 0; i < kCoefficientNames.size(); ++i) {
        if (xml.ReadFloat(kCoefficientNames[i], valve.K[i]))
            return;
    }
}

} // namespace

bool LoadCharacteristic(TValve& valve) {
    const std::optional<std::filesystem::path> path =
        ValveDocumentPath(valve.Manufacturer, valve.Valve);
    CXmlLoad xml;
    const bool opened = path && xml.Open(*path);
    ResetWithNames(valve);
    if (!opened)
        return false;
    if (!xml.CheckHeader()) {
        xml.Close();
        return false;
    }
    while (xml.ReadNext() != 0) {
        if (xml.Level == 1)
            ReadItem(xml, valve);
    }
    xml.Close();
    if (valve.Type == kDirectKvKind)
        valve.Desc = Translate(u"Direct Kv");
    ClampPresetting(valve);
    UpdateKv(valve);
    return true;
}

} // namespace tarvio
