#include "core/project/project_file.h"

#include "core/common/program_folder.h"
#include "core/documents/field_table.h"
#include "core/documents/xml_load.h"
#include "core/documents/xml_save.h"
#include "core/lang/translate.h"

#include <iterator>
#include <span>
#include <vector>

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

constexpr FieldIndex kProjectIndex(kProjectFields);
constexpr FieldIndex kBranchIndex(kBranchFields);

// What a project file gives, as views into it: the project's leaves and those of each slot, in
// the order of the Branch elements, at most the table's slots.
struct GivenProject {
    GivenValues<TProject, std::size(kProjectFields)> project;
    std::vector<GivenValues<TBranch, std::size(kBranchFields)>> slots;
};

// A count of branches below 0 is an error of the document; one above the table's slots reads
// as the full table.
void CheckBranchCount(const CXmlLoad& xml) {
    if (xml.Tag == u"Branch_Count"sv && StrToInt(xml.Value) < 0)
        xml.RaiseHere(Translatable(u"Count below 0"));
}

// The reading loop over an opened document, from the root's opening tag on; false when the
// root never opened or is not a project's.
bool ReadProjectItems(CXmlLoad& xml, GivenProject& given) {
    if (xml.ReadNext() != 1 || xml.Tag != u"Project"sv)
        return false;
    // Until the first Branch opening tag the branch leaves are nobody's; those of the slots past
    // the table are skipped.
    bool inSlot = false;
    // Room for every slot at once, a few kilobytes: never moved while the slots are read.
    given.slots.reserve(kBranchSlots);
    // The fields expected next: the project's, and those of the current branch.
    size_t nextProjectField = 0;
    size_t nextBranchField = 0;
    while (xml.ReadNextTagged() != 0) {
        if (xml.Level == 1) {
            if (GiveLeaf(xml, kProjectIndex, given.project, &nextProjectField))
                CheckBranchCount(xml);
        } else if (xml.Level == 3) {
            if (xml.Tag == u"Branch"sv) {
                inSlot = given.slots.size() < kBranchSlots;
                if (inSlot)
                    given.slots.emplace_back();
                nextBranchField = 0;
            } else if (inSlot) {
                GiveLeaf(xml, kBranchIndex, given.slots.back(), &nextBranchField);
            }
        }
    }
    return true;
}

// The project with what the file gave.
void Take(const GivenProject& given, TProject& project) {
    MakeRoom(given.project, kProjectIndex, project);
    for (size_t slot = 0; slot < given.slots.size(); ++slot)
        MakeRoom(given.slots[slot], kBranchIndex, project.Branches[slot]);
    TakeGiven(given.project, kProjectIndex, project);
    for (size_t slot = 0; slot < given.slots.size(); ++slot)
        TakeGiven(given.slots[slot], kBranchIndex, project.Branches[slot]);
    project.Branch_Count = static_cast<int32_t>(project.LiveBranches().size());
}

// Opens the document and reads what it gives, views into it while it stays open; NotRead when
// it does not open as a document, or its root never opened or is not a project's.
DocumentRead ReadGiven(CXmlLoad& xml, const DocumentSource& document, GivenProject& given) {
    if (!xml.Open(document) || !xml.CheckHeader() || !ReadProjectItems(xml, given))
        return DocumentRead::NotRead;
    return xml.Incomplete() ? DocumentRead::Incomplete : DocumentRead::Whole;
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
    CXmlLoad xml; // open while the project takes what it gives
    GivenProject given;
    const DocumentRead result = ReadGiven(xml, document, given);
    if (result != DocumentRead::NotRead) {
        read = project;
        Take(given, read);
    }
    return result;
}

DocumentRead ReadProject(const DocumentSource& document, TProject& project,
                         IncompleteFile incomplete) {
    // The project changes only once the whole file was read: a read ending half-way never leaves
    // a mix of two projects.
    CXmlLoad xml; // open while the project takes what it gives
    GivenProject given;
    const DocumentRead result = ReadGiven(xml, document, given);
    if (result == DocumentRead::Whole ||
        (result == DocumentRead::Incomplete && incomplete == IncompleteFile::Take))
        Take(given, project);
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
