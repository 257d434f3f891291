#include "quickrecords/quick_record_file.h"

#include "documents/xml_load.h"

namespace tarvio {

namespace {

// Element names as views of literals: their length is known when compiled, not counted again at
// every item read.
using namespace std::string_view_literals;

void ReadQuickRecordLeaf(const CXmlLoad& xml, TQRecords& record) {
    xml.ReadText(u"Device"sv, record.Device) || xml.ReadText(u"Version"sv, record.Version) ||
        xml.ReadText(u"Description"sv, record.Description) ||
        xml.ReadFloat(u"Pressure"sv, record.Pressure) || xml.ReadFloat(u"Flow"sv, record.Flow) ||
        xml.ReadFloat(u"Requested_Flow"sv, record.Requested_Flow) ||
        xml.ReadText(u"Manufacturer"sv, record.Manufacturer) ||
        xml.ReadText(u"Valve_File"sv, record.Valve_File) ||
        xml.ReadFloat(u"Init_Presetting"sv, record.Init_Presetting) ||
        xml.ReadFloat(u"Presetting"sv, record.Presetting) || xml.ReadText(u"Date"sv, record.Date) ||
        xml.ReadText(u"Time"sv, record.Time);
}

} // namespace

bool ReadQuickRecordFile(const std::filesystem::path& path, QuickRecords& records) {
    CXmlLoad xml; // closed on every path when it goes
    if (!xml.Open(path) || !xml.CheckHeader())
        return false;
    // Items before the first record are nobody's.
    int32_t count = 0;
    do {
        xml.ReadNext();
        if (xml.Tag == u"QuickRecord"sv) {
            if (count == kMaxQuickRecords)
                break;
            records.QuickRecordSet[static_cast<size_t>(count++)] = TQRecords{};
        } else if (count > 0 && !xml.Tag.empty()) { // a TAB of the indentation claims nothing
            ReadQuickRecordLeaf(xml, records.QuickRecordSet[static_cast<size_t>(count - 1)]);
        }
    } while (xml.Level != 0);
    records.QuickRecordCount = count;
    return true;
}

} // namespace tarvio
