// tree: the project tree as the main window shows it after Open, every node a line.
#include "cli/cli_command.h"
#include "cli/global_options.h"
#include "cli/project_arguments.h"
#include "core/common/text.h"
#include "core/main/project_tree.h"

#include <string>

namespace tarvio::cli {

namespace {

// As the window: the tree of the opened project first, then the error of a valve document.
int RunTree(Invocation& invocation) {
    invocation.RejectUnknownOptions();
    invocation.ExpectArguments(1, 1);
    LoadLanguage();
    ProjectSession session;
    const std::optional<Error> valveFailure = OpenFromTemplate(session, invocation.Arguments()[0]);
    for (const TreeLine& line : ProjectTreeLines(session.Project()))
        invocation.out << std::string(2 * static_cast<size_t>(line.level), ' ') << ToUtf8(line.text)
                       << "\n";
    if (valveFailure)
        throw *valveFailure;
    return 0;
}

const CommandRegistration tree{{"tree", "tree FILE.proj", &RunTree, 50}};

} // namespace

} // namespace tarvio::cli
