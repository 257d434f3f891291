#pragma once

#include "core/common/number.h"
#include "core/documents/xml_save.h"
#include "core/quickrecords/quick_record.h"

#include <filesystem>
#include <vector>

namespace tarvio::test {

// Writes quick records as the instrument stores them, with the program's document writer: the
// program itself has no writer for them. Every field of each record is written.
inline bool WriteQuickRecords(const std::filesystem::path& path,
                              const std::vector<TQRecords>& records) {
    CXmlSave xml;
    if (!xml.Open(path))
        return false;
    xml.WriteHeader();
    xml.BeginElement(u"QuickRecords");
    for (const TQRecords& record : records) {
        xml.BeginElement(u"QuickRecord");
        xml.WriteText(u"Device", record.Device);
        xml.WriteText(u"Version", record.Version);
        xml.WriteText(u"Description", record.Description);
        xml.WriteFloat(u"Pressure", record.Pressure);
        xml.WriteFloat(u"Flow", record.Flow);
        xml.WriteFloat(u"Requested_Flow", record.Requested_Flow);
        xml.WriteText(u"Manufacturer", record.Manufacturer);
        xml.WriteText(u"Valve_File", record.Valve_File);
        xml.WriteFloat(u"Init_Presetting", record.Init_Presetting);
        xml.WriteFloat(u"Presetting", record.Presetting);
        xml.WriteText(u"Date", record.Date);
        xml.WriteText(u"Time", record.Time);
        xml.EndElement(u"QuickRecord");
    }
    xml.EndElement(u"QuickRecords");
    return xml.Close();
}

// A reading at a catalogue valve: its description, differential pressure (Pa) and flows (l/h).
inline TQRecords QuickReading(const Text& description, double pressure, double flow,
                              double requested) {
    TQRecords record;
    record.Device = u"Tarvio";
    record.Version = u"15.0.0";
    record.Description = description;
    record.Pressure = pressure;
    record.Flow = flow;
    record.Requested_Flow = requested;
    record.Manufacturer = u"Brennvik";
    record.Valve_File = u"BV-S DN15.xml";
    record.Init_Presetting = -1000;
    record.Presetting = 2.5;
    record.Date = u"12.05.2026";
    record.Time = u"10:15:30";
    return record;
}

// `count` readings "Riser 0" to "Riser 99" over and over: pressures 8000 Pa rising by 1 Pa,
// flows 400 l/h rising by 1 l/h, each against a requested 500 l/h.
inline std::vector<TQRecords> QuickReadings(int count) {
    std::vector<TQRecords> records;
    for (int i = 0; i < count; ++i)
        records.push_back(QuickReading(u"Riser " + FormatInt(i % 100), 8000 + i, 400 + i, 500));
    return records;
}

} // namespace tarvio::test
