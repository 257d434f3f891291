// tree: the project tree as the main window shows it after Open, every node a line.
#include "cli/cli_command.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "lang/message_catalogue.h"
#include "main/project_tree.h"
#include "project/project_file.h"
#include "valves/catalogue_valve_check.h"

#include <string>

namespace tarvio::cli {

namespace {

int RunTree(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    LoadTranslationTable();
    const std::string& source = invocation.Arguments()[0];
    TProject project;
    if (!NewProject(project, ValveSelection{}))
        throw FileFailure{"cannot read the project template " +
                          ToUtf8(FromPath(ProgramFile(u"new.proj")))};
    if (!ReadProject(ArgumentPath(source), project))
        throw FileFailure{"cannot read " + source};
    CatalogueValveCheck check;
    RefreshValveFlags(project, check);
    for (const TreeLine& line : ProjectTreeLines(project))
        invocation.out << std::string(2 * static_cast<size_t>(line.level), ' ') << ToUtf8(line.text)
                       << "\n";
    return 0;
}

const CommandRegistration tree{{"tree", "tree FILE.proj", &RunTree, 50}};

} // namespace

} // namespace tarvio::cli
