#include "core/quickrecords/quick_record_file.h"

#include "core/documents/field_table.h"
#include "core/documents/xml_load.h"

#include <type_traits>
#include <variant>
#include <vector>

namespace tarvio {

namespace {

// Element names as views of literals: their length is known when compiled, not counted again at
// every item read.
using namespace std::string_view_literals;

// The leaves of a quick record.
constexpr Field<TQRecords> kQuickRecordFields[] = {
    {u"Device", &TQRecords::Device},
    {u"Version", &TQRecords::Version},
    {u"Description", &TQRecords::Description},
    {u"Pressure", &TQRecords::Pressure},
    {u"Flow", &TQRecords::Flow},
    {u"Requested_Flow", &TQRecords::Requested_Flow},
    {u"Manufacturer", &TQRecords::Manufacturer},
    {u"Valve_File", &TQRecords::Valve_File},
    {u"Init_Presetting", &TQRecords::Init_Presetting},
    {u"Presetting", &TQRecords::Presetting},
    {u"Date", &TQRecords::Date},
    {u"Time", &TQRecords::Time},
};
constexpr FieldIndex kQuickRecordIndex(kQuickRecordFields);

// An entry as it starts at its QuickRecord opening tag: every field empty, or 0, its texts
// keeping their room for the texts of this file.
void Empty(TQRecords& entry) {
    const auto empty = [&](auto member) {
        auto& field = entry.*member;
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, Text>)
            field.clear();
        else
            field = {};
    };
    for (size_t i = 0; i < kQuickRecordIndex.size(); ++i)
        std::visit(empty, kQuickRecordIndex[i].member);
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
    size_t nextField = 0;
    do {
        if (xml.Tag == u"QuickRecord"sv) {
            if (count == kMaxQuickRecords)
                break;
            Empty(read[static_cast<size_t>(count++)]);
            nextField = 0;
        } else if (count > 0) {
            ReadLeaf(xml, kQuickRecordIndex, read[static_cast<size_t>(count - 1)], &nextField);
        }
    } while (xml.ReadNextTagged() != 0);
    const DocumentRead result = xml.Incomplete() ? DocumentRead::Incomplete : DocumentRead::Whole;
    if (result == DocumentRead::Incomplete && incomplete == IncompleteFile::Refuse)
        return result;
    records.QuickRecordSet.swap(read);
    records.QuickRecordCount = count;
    return result;
}

} // namespace tarvio
