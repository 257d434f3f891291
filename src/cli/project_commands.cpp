// new-project and project-copy: a project made from the template, read and saved as the window's
// New, Open and Save do.
#include "cli/cli_command.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "project/project_file.h"

namespace tarvio::cli {

namespace {

// New before any page is shown: no valve has been selected yet.
TProject ProjectFromTemplate() {
    TProject project;
    if (!NewProject(project, ValveSelection{}))
        throw FileFailure{"cannot read the project template " +
                          ToUtf8(FromPath(ProgramFile(u"new.proj")))};
    return project;
}

void Save(TProject& project, const std::string& target) {
    if (!WriteProject(ArgumentPath(target), project))
        throw FileFailure{"cannot write " + target};
}

int RunNewProject(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    TProject project = ProjectFromTemplate();
    Save(project, invocation.Arguments()[0]);
    return 0;
}

int RunProjectCopy(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, 2);
    const std::string& source = invocation.Arguments()[0];
    TProject project = ProjectFromTemplate();
    if (!ReadProject(ArgumentPath(source), project))
        throw FileFailure{"cannot read " + source};
    Save(project, invocation.Arguments()[1]);
    return 0;
}

const CommandRegistration newProject{{"new-project", "new-project OUT.proj", &RunNewProject, 10}};
const CommandRegistration projectCopy{
    {"project-copy", "project-copy IN.proj OUT.proj", &RunProjectCopy, 11}};

} // namespace

} // namespace tarvio::cli
