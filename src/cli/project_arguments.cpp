/*
 * Wraps the ProjectSession calls a command makes so that a failed read or write becomes an
 * exception, while a valve error is handed back to the caller instead of thrown.
 */
#include "cli/project_arguments.h"

#include "cli/cli_command.h"
#include "core/common/program_folder.h"
#include "core/common/text.h"

namespace tarvio::cli {

void NewFromTemplate(ProjectSession& session) {
    if (!session.New(ValveSelection{}))
        throw FileFailure{"cannot read the project template " +
                          ToUtf8(FromPath(ProgramFile(u"new.proj")))};
}

std::optional<Error> OpenFromTemplate(ProjectSession& session, const std::string& file,
                                      ValveFlags flags) {
    NewFromTemplate(session);
    OpenResult result = session.Open(ArgumentPath(file), flags);
    ThrowUnlessWhole(result.read, file);
    // The move is spelled out because a member of a local object is not moved by a plain return.
    return std::move(result.valveFailure);
}

void SaveAs(ProjectSession& session, const std::string& file) {
    const std::filesystem::path path = ArgumentPath(file);
    WriteOrFail(path, [&] { return session.SaveAs(path); });
}

} // namespace tarvio::cli
