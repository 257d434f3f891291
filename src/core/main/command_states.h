#pragma once

#include "core/common/text.h"
#include "core/project/project.h"

#include <cstdint>

namespace tarvio {

// Which commands of the main window can be chosen.
struct CommandStates {
    bool newProject = false;
    bool openProject = false;
    bool save = false;
    bool saveAs = false;
    bool exportProject = false;
    bool openRecord = false;
    bool openQuickRecord = false;
    bool exit = false;
    bool addBranch = false;
    bool deleteBranch = false;
    bool moveBranchUp = false;
    bool moveBranchDown = false;
    bool print = false;
    bool units = false;
    bool language = false;

    bool operator==(const CommandStates&) const = default;
};

// The states that follow the project's IsNew and Modified and the selected branch (0 for the
// project). While a property page holds unconfirmed edits every command is locked.
CommandStates ProjectCommandStates(const TProject& project, int32_t selectedBranch,
                                   bool pageChanged);

inline constexpr char16_t kProgramTitle[] = u"Tarvio User Software";

// "Tarvio User Software - " and the looked-up "New project", or the file path with "*" while
// the project is modified.
Text WindowTitle(const TProject& project);

// The path Save as writes: the chosen name, with ".proj" appended unless it holds ".proj" or
// ".PROJ" anywhere.
Text WithProjectExtension(Text path);

} // namespace tarvio
