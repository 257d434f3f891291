/*
 * Fills a valve's characteristic from its XML document, found by maker and file name or handed in
 * by the caller. Reading works on a copy that is reset first and assigned to the valve at the end,
 * so a raised error cannot leave half a characteristic behind. A document that does not open and
 * an error caught by LoadCharacteristicOrReset both end in ResetAsNotLoaded.
 */
#include "core/valves/valve_document.h"

#include "core/documents/field_table.h"
#include "core/documents/xml_load.h"
#include "core/lang/translate.h"
#include "core/valves/catalogue_folder.h"

#include <array>
#include <optional>

namespace tarvio {

namespace {

// The characteristic's leaves other than its coefficients.
constexpr Field<TValve> kValveFields[] = {
    {u"Name", &TValve::Name}, {u"Type", &TValve::Type}, {u"Img", &TValve::Img},
    {u"Desc", &TValve::Desc}, {u"A01", &TValve::A01},   {u"A02", &TValve::A02},
    {u"A03", &TValve::A03},
};
constexpr FieldIndex kValveIndex(kValveFields);

// K01 to K16: the coefficients K[0] to K[15].
constexpr std::array<std::u16string_view, 16> kCoefficientNames = {
    u"K01", u"K02", u"K03", u"K04", u"K05", u"K06", u"K07", u"K08",
    u"K09", u"K10", u"K11", u"K12", u"K13", u"K14", u"K15", u"K16"};

void ReadItem(const CXmlLoad& xml, TValve& valve) {
    if (ReadLeaf(xml, kValveIndex, valve))
        return;
    for (size_t i = 0; i < kCoefficientNames.size(); ++i) {
        if (xml.ReadFloat(kCoefficientNames[i], valve.K[i]))
            return;
    }
}

} // namespace

void ResetAsNotLoaded(TValve& valve) {
    ResetCharacteristic(valve);
    // Name is set before Desc, which is built from it.
    valve.Name = DisplayName(valve);
    valve.Desc = valve.Manufacturer + u" - " + valve.Name;
}

bool LoadCharacteristic(TValve& valve) {
    const std::optional<std::filesystem::path> path =
        ValveDocumentPath(valve.Manufacturer, valve.Valve);
    if (path)
        return LoadCharacteristic(valve, *path);
    ResetAsNotLoaded(valve);
    return false;
}

bool LoadCharacteristic(TValve& valve, const DocumentSource& document) {
    CXmlLoad xml;
    const bool opened = xml.Open(document);
    // Read into a copy: a document that raises half-way leaves the valve as it was.
    TValve read = valve;
    // Reset before reading, so that a leaf the document lacks keeps its reset value and not that
    // of the valve loaded before.
    ResetAsNotLoaded(read);
    if (!opened || !xml.CheckHeader()) {
        valve = std::move(read);
        return false;
    }
    while (xml.ReadNext() != 0) {
        if (xml.Level == 1)
            ReadItem(xml, read);
    }
    xml.Close();
    // Tested after the loop, since Type and Desc may come in either order; the translated text
    // replaces a Desc that was read.
    if (read.Type == kDirectKvKind)
        read.Desc = Translate(u"Direct Kv");
    ClampPresetting(read);
    UpdateKv(read);
    valve = std::move(read);
    return true;
}

// An empty result means that nothing was raised, not that the valve was loaded: a document that
// cannot be opened gives it too.
std::optional<Error> LoadCharacteristicOrReset(TValve& valve) {
    try {
        LoadCharacteristic(valve);
    } catch (const Error& error) {
        ResetAsNotLoaded(valve);
        return error;
    }
    return std::nullopt;
}

} // namespace tarvio
