#pragma once

#include "core/common/error.h"
#include "core/main/project_session.h"

#include <optional>
#include <string>

namespace tarvio::cli {

// A new project from the template, as the window has it after start (no valve selected yet); a
// FileFailure when the template cannot be read.
void NewFromTemplate(ProjectSession& session);

// FILE opened into a new project from the template, as by the window's Open after start; a
// FileFailure when either cannot be read. Gives the error of the first valve document that held
// one, for the command to raise once its output is out.
std::optional<Error> OpenFromTemplate(ProjectSession& session, const std::string& file,
                                      ValveFlags flags = ValveFlags::Refresh);

// The project saved as FILE; a FileFailure when it cannot be written.
void SaveAs(ProjectSession& session, const std::string& file);

} // namespace tarvio::cli
