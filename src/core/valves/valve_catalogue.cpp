/*
 * Builds the list of makers from an XML file and the type names from a maker's valve files.
 */
#include "core/valves/valve_catalogue.h"

#include "core/common/program_folder.h"
#include "core/documents/xml_load.h"
#include "core/valves/catalogue_folder.h"
#include "core/valves/valve_names.h"

namespace tarvio {

bool LoadMakerList(std::vector<Text>& makers) {
    CXmlLoad xml;
    if (!xml.Open(ProgramFile(u"Valves/manflist.xml")))
        return false;
    if (!xml.CheckHeader()) {
        xml.Close();
        return false;
    }
    // Cleared once the header has passed, so a return of false leaves the caller's list as it was.
    makers.clear();
    Text name;
    while (xml.ReadNext() != 0) {
        if (xml.Level == 1 && xml.ReadText(u"Name", name))
            makers.push_back(name);
    }
    xml.Close();
    return true;
}

std::vector<Text> ListValveTypes(std::u16string_view maker) {
    std::vector<Text> types;
    // Each name ends in the four units of ".xml", so size() - 4 cannot wrap.
    for (const Text& file : MakerValveFiles(maker)) {
        // A ".XML" ending of any case is cut like ".xml".
        const Text stored = file.substr(0, file.size() - 4) + u".xml";
        types.push_back(TypeNameFromFile(stored));
    }
    return types;
}

} // namespace tarvio
