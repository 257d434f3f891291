#include "project/project_file.h"

#include "common/program_folder.h"
#include "documents/xml_load.h"
#include "documents/xml_save.h"

#include <algorithm>

namespace tarvio {

namespace {

constexpr std::u16string_view kDevice = u"Tarvio";
constexpr std::u16string_view kFormatVersion = u"15.0.0";

void ReadProjectLeaf(const CXmlLoad& xml, TProject& project) {
    xml.ReadText(u"Device", project.Device) || xml.ReadText(u"Version", project.Version) ||
        xml.ReadText(u"Name", project.Name) || xml.ReadInt(u"State", project.State) ||
        xml.ReadInt(u"Branch_Count", project.Branch_Count) ||
        xml.ReadFloat(u"Input_Pressure", project.Input_Pressure) ||
        xml.ReadBool(u"Use_Main_Valve", project.Use_Main_Valve);
}

void ReadBranchLeaf(const CXmlLoad& xml, TBranch& branch) {
    xml.ReadText(u"Name", branch.Name) || xml.ReadText(u"Date", branch.Date) ||
        xml.ReadText(u"Manufacturer", branch.Manufacturer) ||
        xml.ReadText(u"Valve", branch.Valve) ||
        xml.ReadFloat(u"Request_Flow", branch.Request_Flow) ||
        xml.ReadFloat(u"Pressure", branch.Pressure) ||
        xml.ReadFloat(u"Close_Pressure", branch.Close_Pressure) ||
        xml.ReadFloat(u"Init_Presetting", branch.Init_Presetting) ||
        xml.ReadFloat(u"Init_Flow", branch.Init_Flow) ||
        xml.ReadFloat(u"Presetting", branch.Presetting) || xml.ReadFloat(u"Flow", branch.Flow) ||
        xml.ReadInt(u"State", branch.State);
}

// The reading loop over an opened document; false when the root element never opened.
bool ReadProjectItems(CXmlLoad& xml, TProject& project) {
    // -1 until the first Branch opening tag; slots past the table are skipped with their leaves.
    int32_t slot = -1;
    bool rootOpened = false;
    while (xml.ReadNext() != 0) {
        rootOpened = rootOpened || xml.Level > 0;
        if (xml.Level == 1) {
            ReadProjectLeaf(xml, project);
        } else if (xml.Level == 3) {
            if (xml.Tag == u"Branch")
                slot = std::min<int32_t>(slot + 1, kBranchSlots);
            else if (slot >= 0 && slot < static_cast<int32_t>(kBranchSlots))
                ReadBranchLeaf(xml, project.Branches[slot]);
        }
    }
    project.Branch_Count = std::clamp(project.Branch_Count, 0, kMaxBranches);
    return rootOpened;
}

void WriteBranch(CXmlSave& xml, const TBranch& branch) {
    xml.BeginElement(u"Branch");
    xml.WriteText(u"Name", branch.Name);
    xml.WriteText(u"Date", branch.Date);
    xml.WriteText(u"Manufacturer", branch.Manufacturer);
    xml.WriteText(u"Valve", branch.Valve);
    xml.WriteFloat(u"Request_Flow", branch.Request_Flow);
    xml.WriteFloat(u"Close_Pressure", branch.Close_Pressure);
    xml.WriteFloat(u"Pressure", branch.Pressure);
    xml.WriteFloat(u"Init_Presetting", branch.Init_Presetting);
    xml.WriteFloat(u"Init_Flow", branch.Init_Flow);
    xml.WriteFloat(u"Presetting", branch.Presetting);
    xml.WriteFloat(u"Flow", branch.Flow);
    xml.WriteInt(u"State", branch.State);
    xml.EndElement(u"Branch");
}

} // namespace

bool ReadProject(const std::filesystem::path& path, TProject& project) {
    CXmlLoad xml; // closed on every path when it goes
    if (!xml.Open(path) || !xml.CheckHeader())
        return false;
    // Read into a copy so that a read ending half-way never leaves a mix of two projects.
    TProject read = project;
    if (!ReadProjectItems(xml, read))
        return false;
    project = std::move(read);
    return true;
}

bool WriteProject(CXmlSave& xml, const std::filesystem::path& path, TProject& project) {
    if (!xml.Open(path))
        return false;
    const int32_t branchCount = std::clamp(project.Branch_Count, 0, kMaxBranches);
    xml.WriteHeader();
    xml.BeginElement(u"Project");
    xml.WriteText(u"Device", kDevice);
    xml.WriteText(u"Version", kFormatVersion);
    xml.WriteText(u"Name", project.Name);
    xml.WriteInt(u"State", project.State);
    xml.WriteInt(u"Branch_Count", branchCount);
    xml.WriteFloat(u"Input_Pressure", project.Input_Pressure);
    xml.WriteBool(u"Use_Main_Valve", project.Use_Main_Valve);
    xml.BeginElement(u"Branches");
    for (int32_t slot = 0; slot <= branchCount; ++slot)
        WriteBranch(xml, project.Branches[slot]);
    xml.EndElement(u"Branches");
    xml.EndElement(u"Project");
    if (!xml.Close())
        return false;
    project.Modified = false;
    return true;
}

bool WriteProject(const std::filesystem::path& path, TProject& project) {
    CXmlSave xml;
    return WriteProject(xml, path, project);
}

bool NewProject(TProject& project, const ValveSelection& valve) {
    TProject made = project;
    if (!ReadProject(ProgramFile(u"new.proj"), made))
        return false;
    made.Name.clear();
    made.FilePath.clear();
    made.IsNew = true;
    InitialiseBranch(made.Branches[0], valve);
    InitialiseBranch(made.Branches[1], valve);
    project = std::move(made);
    return true;
}

} // namespace tarvio
