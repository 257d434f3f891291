// new-project and project-copy: a project made from the template, read and saved as the window's
// New, Open and Save as do.
#include "cli/cli_command.h"
#include "cli/project_arguments.h"

namespace tarvio::cli {

namespace {

int RunNewProject(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    ProjectSession session;
    NewFromTemplate(session);
    SaveAs(invocation, session, invocation.Arguments()[0]);
    return 0;
}

// The valve flags are never written, so a copy does without them.
int RunProjectCopy(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(2, 2);
    ProjectSession session;
    OpenFromTemplate(session, invocation.Arguments()[0], ValveFlags::Skip);
    SaveAs(invocation, session, invocation.Arguments()[1]);
    return 0;
}

const CommandRegistration newProject{
    {"new-project", "new-project OUT.proj", &RunNewProject, 10,
     "A new project made from the template, as the window's New makes it.",
     "tarvio-cli new-project school.proj"}};
const CommandRegistration projectCopy{
    {"project-copy", "project-copy IN.proj OUT.proj", &RunProjectCopy, 11,
     "IN read into a new project from the template and saved as OUT, as Open and Save as do.",
     "tarvio-cli project-copy school.proj school-copy.proj"}};

} // namespace

} // namespace tarvio::cli
