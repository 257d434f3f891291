// The project reader as Open runs it: the file read into the project made from the template,
// each branch's valve looked up in the catalogue, an incomplete file refused and then taken;
// then written, read and written again.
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

// The first write's bytes come back from the second: what the writer gives, the reader takes.
void ExpectStableWrite(TProject project) {
    const auto folder = fuzz::ProgramFolderCopy();
    fuzz::Expect(WriteProject(folder / "first.proj", project), "the project is written");
    TProject read;
    fuzz::Expect(ReadProject(folder / "first.proj", read) == DocumentRead::Whole,
                 "the written project is read whole");
    fuzz::Expect(WriteProject(folder / "second.proj", read), "the project is written again");
    fuzz::Expect(fuzz::FileBytes(folder / "first.proj") == fuzz::FileBytes(folder / "second.proj"),
                 "write, read, write gives the first write's bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ProgramFolderCopy() / "input.proj";
    fuzz::WriteInput(file, fuzz::AsBytes(data, size));
    fuzz::Reading([&] {
        ProjectSession session;
        session.New(ValveSelection{u"Brennvik", u"BV-M DN10_15.xml", 3});
        const TProject before = session.Project();
        const DocumentRead refused = session.Open(file).read;
        if (refused == DocumentRead::NotRead)
            return;
        if (refused == DocumentRead::Incomplete) {
            fuzz::Expect(session.Project() == before, "a refused incomplete file changes nothing");
            fuzz::Expect(session.Open(file, ValveFlags::Refresh, IncompleteFile::Take).read ==
                             DocumentRead::Incomplete,
                         "an incomplete file is read incomplete again");
            fuzz::Expect(session.Project().IsNew && session.Project().Modified &&
                             session.Project().FilePath.empty(),
                         "a taken incomplete file opens new, modified and without a file");
        }
        ExpectStoredValues(session.Project());
        ExpectStableWrite(session.Project());
    });
    return 0;
}
