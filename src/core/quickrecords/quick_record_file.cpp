#include "quickrecords/quick_record_file.h"

#include "documents/xml_load.h"

#include <vector>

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

DocumentRead ReadQuickRecordFile(const DocumentSource& document, QuickRecords& records,
                                 IncompleteFile incomplete) {
    CXmlLoad xml; // closed on every path when it goes
    // The instrument names the root as it likes, but never as a project or a record.
    if (!xml.Open(document) || !xml.CheckHeader() || xml.ReadNext() != 1 ||
        xml.Tag == u"Project"sv || xml.Tag == u"Record"sv)
        return DocumentRead::NotRead;
    std::vector<TQRecords>& read = records.ReadSet;
    read.resize(kMaxQuickRecords);
    // Items before the first record are nobody's; the root's tag is offered like any other.
    int32_t count = 0;
    do {
        if (xml.Tag == u"QuickRecord"sv) {
            if (count == kMaxQuickRecords)
                break;
            read[static_cast<size_t>(count++)] = TQRecords{};
        } else if (count > 0 && !xml.Tag.empty()) { // a TAB of the indentation claims nothing
            ReadQuickRecordLeaf(xml, read[static_cast<size_t>(count - 1)]);
        }
    } while (xml.ReadNext() != 0);
    const DocumentRead result = xml.Incomplete() ? DocumentRead::Incomplete : DocumentRead::Whole;
    if (result == DocumentRead::Incomplete && incomplete == IncompleteFile::Refuse)
        return result;
    records.QuickRecordSet.swap(read);
    records.QuickRecordCount = count;
    return result;
}

} // namespace tarvio
