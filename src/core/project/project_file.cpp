#include "core/project/project_file.h"

#include "core/common/program_folder.h"
#include "core/documents/field_table.h"
#include "core/documents/xml_load.h"
#include "core/documents/xml_save.h"
#include "core/lang/translate.h"

#include <algorithm>
#include <span>

namespace tarvio {

namespace {

// Element names as views of literals: their length is known when compiled, not counted again at
// every item read.
using namespace std::string_view_literals;

constexpr std::u16string_view kDevice = u"Tarvio";
constexpr std::u16string_view kFormatVersion = u"15.0.0";

// The project's leaves, in the written order.
constexpr Field<TProject> kProjectFields[] = {
    {u"Device", &TProject::Device},
    {u"Version", &TProject::Version},
    {u"Name", &TProject::Name},
    {u"State", &TProject::State},
    {u"Branch_Count", &TProject::Branch_Count},
    {u"Input_Pressure", &TProject::Input_Pressure},
    {u"Use_Main_Valve", &TProject::Use_Main_Valve},
};

// The leaves of every slot, in the written order.
constexpr Field<TBranch> kBranchFields[] = {
    {u"Name", &TBranch::Name},
    {u"Date", &TBranch::Date},
    {u"Manufacturer", &TBranch::Manufacturer},
    {u"Valve", &TBranch::Valve},
    {u"Request_Flow", &TBranch::Request_Flow},
    {u"Close_Pressure", &TBranch::Close_Pressure},
    {u"Pressure", &TBranch::Pressure},
    {u"Init_Presetting", &TBranch::Init_Presetting},
    {u"Init_Flow", &TBranch::Init_Flow},
    {u"Presetting", &TBranch::Presetting},
    {u"Flow", &TBranch::Flow},
    {u"State", &TBranch::State},
};

// A count of branches below 0 is an error of the document; one above the table's slots reads
// as the full table.
void CheckBranchCount(const CXmlLoad& xml, const TProject& project) {
    if (xml.Tag == u"Branch_Count"sv && project.Branch_Count < 0)
        xml.RaiseHere(Translatable(u"Count below 0"));
}

// The reading loop over an opened document, from the root's opening tag on; false when the
// root never opened or is not a project's.
bool ReadProjectItems(CXmlLoad& xml, TProject& project) {
    if (xml.ReadNext() != 1 || xml.Tag != u"Project"sv)
        return false;
    // -1 until the first Branch opening tag; slots past the table are skipped with their leaves.
    int32_t slot = -1;
    while (xml.ReadNext() != 0) {
        if (xml.Tag.empty())
            continue; // a TAB of the indentation claims nothing
        if (xml.Level == 1) {
            ReadLeaf<TProject>(xml, kProjectFields, project);
            CheckBranchCount(xml, project);
        } else if (xml.Level == 3) {
            if (xml.Tag == u"Branch"sv)
                slot = std::min<int32_t>(slot + 1, kBranchSlots);
            else if (slot >= 0 && slot < static_cast<int32_t>(kBranchSlots))
                ReadLeaf<TBranch>(xml, kBranchFields, project.Branches[slot]);
        }
    }
    project.Branch_Count = static_cast<int32_t>(project.LiveBranches().size());
    return true;
}

// The project's own leaves as the file holds them: this program's device and format version,
// whatever the project was read with, and a branch count within the table; the others as the
// project holds them.
void WriteProjectLeaves(CXmlSave& xml, const TProject& project) {
    for (const Field<TProject>& field : kProjectFields) {
        if (field.tag == u"Device"sv)
            xml.WriteText(field.tag, kDevice);
        else if (field.tag == u"Version"sv)
            xml.WriteText(field.tag, kFormatVersion);
        else if (field.tag == u"Branch_Count"sv)
            xml.WriteInt(field.tag, static_cast<int32_t>(project.LiveBranches().size()));
        else
            WriteLeaves<TProject>(xml, std::span(&field, 1), project);
    }
}

} // namespace

DocumentRead ReadProjectCopy(const DocumentSource& document, const TProject& project,
                             TProject& read) {
    CXmlLoad xml; // closed on every path when it goes
    if (!xml.Open(document) || !xml.CheckHeader())
        return DocumentRead::NotRead;
    read = project;
    if (!ReadProjectItems(xml, read))
        return DocumentRead::NotRead;
    return xml.Incomplete() ? DocumentRead::Incomplete : DocumentRead::Whole;
}

DocumentRead ReadProject(const DocumentSource& document, TProject& project,
                         IncompleteFile incomplete) {
    // Read into a copy so that a read ending half-way never leaves a mix of two projects.
    TProject read;
    const DocumentRead result = ReadProjectCopy(document, project, read);
    if (result == DocumentRead::Whole ||
        (result == DocumentRead::Incomplete && incomplete == IncompleteFile::Take))
        project = std::move(read);
    return result;
}

bool WriteProject(CXmlSave& xml, const std::filesystem::path& path, const TProject& project) {
    if (!xml.Open(path))
        return false;
    xml.WriteHeader();
    xml.BeginElement(u"Project");
    WriteProjectLeaves(xml, project);
    xml.BeginElement(u"Branches");
    for (const TBranch& slot : project.UsedSlots()) {
        xml.BeginElement(u"Branch");
        WriteLeaves<TBranch>(xml, kBranchFields, slot);
        xml.EndElement(u"Branch");
    }
    xml.EndElement(u"Branches");
    xml.EndElement(u"Project");
    return xml.Close();
}

bool WriteProject(const std::filesystem::path& path, const TProject& project) {
    CXmlSave xml;
    return WriteProject(xml, path, project);
}

bool NewProject(TProject& project, const ValveSelection& valve) {
    TProject made = project;
    if (ReadProject(ProgramFile(u"new.proj"), made) != DocumentRead::Whole)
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
