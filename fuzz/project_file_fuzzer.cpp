// The project reader as Open runs it: the input read into the project made from the template,
// each branch's valve looked up in the catalogue, an incomplete file refused and then taken;
// then written, read and written again.
#include "core/documents/xml_save.h"
#include "core/main/project_session.h"
#include "core/project/project_file.h"
#include "fuzz_support.h"

namespace {

using namespace tarvio;

void ExpectStoredValues(const TProject& project) {
    fuzz::Expect(project.Branch_Count >= 0 && project.Branch_Count <= kMaxBranches,
                 "Branch_Count within the branch table");
    fuzz::ExpectNumber(project.Input_Pressure, "Input_Pressure");
    for (const TBranch& branch : project.Branches) {
        fuzz::ExpectNumber(branch.Request_Flow, "Request_Flow");
        fuzz::ExpectNumber(branch.Pressure, "Pressure");
        fuzz::ExpectNumber(branch.Close_Pressure, "Close_Pressure");
        fuzz::ExpectNumber(branch.Init_Presetting, "Init_Presetting");
        fuzz::ExpectNumber(branch.Init_Flow, "Init_Flow");
        fuzz::ExpectNumber(branch.Presetting, "Presetting");
        fuzz::ExpectNumber(branch.Flow, "Flow");
    }
}

// Written, opened again in the same session and written again: the first write's bytes come
// back. The valve flags are not written, so they are not worked out again.
void ExpectStableWrite(ProjectSession& session) {
    CXmlSave first(CXmlSave::InMemory{});
    fuzz::Expect(WriteProject(first, "first.proj", session.Project()), "the project is written");
    fuzz::Expect(session.Open(DocumentSource(first.Bytes(), "first.proj"), ValveFlags::Skip).read ==
                     DocumentRead::Whole,
                 "the written project is read whole");
    CXmlSave second(CXmlSave::InMemory{});
    fuzz::Expect(WriteProject(second, "second.proj", session.Project()),
                 "the project is written again");
    fuzz::Expect(first.Bytes() == second.Bytes(),
                 "write, read, write gives the first write's bytes");
}

// The new project every input is opened over, made from the template once: each New would
// read the same template again.
const TProject& NewFromTemplate() {
    static const TProject made = [] {
        ProjectSession session;
        fuzz::Expect(session.New(ValveSelection{u"Brennvik", u"BV-M DN10_15.xml", 3}),
                     "the template is read");
        return session.Project();
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ProgramFolderCopy(); // the template and the catalogue the branches' valves are in
    const DocumentSource input(fuzz::AsBytes(data, size), "input.proj");
    fuzz::Reading([&] {
        // One session for every input, its project new for each: Open depends on nothing else
        // of it. A file that cannot be read leaves it new.
        static ProjectSession session;
        static bool changed = true;
        if (changed)
            session.Project() = NewFromTemplate();
        changed = true;
        const DocumentRead refused = session.Open(input).read;
        if (refused == DocumentRead::NotRead) {
            changed = false;
            return;
        }
        if (refused == DocumentRead::Incomplete) {
            fuzz::Expect(session.Project() == NewFromTemplate(),
                         "a refused incomplete file changes nothing");
            fuzz::Expect(session.Open(input, ValveFlags::Refresh, IncompleteFile::Take).read ==
                             DocumentRead::Incomplete,
                         "an incomplete file is read incomplete again");
            fuzz::Expect(session.Project().IsNew && session.Project().Modified &&
                             session.Project().FilePath.empty(),
                         "a taken incomplete file opens new, modified and without a file");
        }
        ExpectStoredValues(session.Project());
        ExpectStableWrite(session);
    });
    return 0;
}
