#include "quickrecords/quick_record_file.h"

#include "documents/xml_load.h"

namespace tarvio {

namespace {

void ReadQuickRecordLeaf(const CXmlLoad& xml, TQRecords& record) {
    xml.ReadText(u"Device", record.Device) || xml.ReadText(u"Version", record.Version) ||
        xml.ReadText(u"Description", record.Description) ||
        xml.ReadFloat(u"Pressure", record.Pressure) || xml.ReadFloat(u"Flow", record.Flow) ||
        xml.ReadFloat(u"Requested_Flow", record.Requested_Flow) ||
        xml.ReadText(u"Manufacturer", record.Manufacturer) ||
        xml.ReadText(u"Valve_File", record.Valve_File) ||
        xml.ReadFloat(u"Init_Presetting", record.Init_Presetting) ||
        xml.ReadFloat(u"Presetting", record.Presetting) || xml.ReadText(u"Date", record.Date) ||
        xml.ReadText(u"Time", record.Time);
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
        if (xml.Tag == u"QuickRecord") {
            if (count == kMaxQuickRecords)
                break;
            records.QuickRecordSet[static_cast<size_t>(count++)] = TQRecords{};
        } else if (count > 0) {
            ReadQuickRecordLeaf(xml, records.QuickRecordSet[static_cast<size_t>(count - 1)]);
        }
    } while (xml.Level != 0);
    records.QuickRecordCount = count;
    return true;
}

} // namespace tarvio
