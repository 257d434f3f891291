#pragma once

#include "core/project/project.h"
#include "core/valves/valve.h"

#include <cstdint>

namespace tarvio {

// The branch commands on the branch table. Each checks its own precondition on the selection
// (0 for the project, n for branch n), so slot 0 is never moved or removed, and keeps the
// branches dense in slots 1..Branch_Count. They change only the table and the selection;
// marking the project modified is the caller's.

// Inserts a fresh branch right after the selected one (first when the project is selected) and
// selects it: the branch takes the valve's maker, file and presetting, and its flags come from
// the valve as loaded. False, with nothing changed, at 100 branches.
bool AddBranch(TProject& project, int32_t& selected, const TValve& valve);

// Removes branch n; the following branches move one slot down. False unless 1 <= n <= count.
bool RemoveBranch(TProject& project, int32_t n);

// Exchange the selected branch with the one before or after it; the selection follows the
// moved branch. False, with nothing changed, when there is no such neighbour.
bool MoveBranchUp(TProject& project, int32_t& selected);
bool MoveBranchDown(TProject& project, int32_t& selected);

// "Branch selected 3/7", or "Project selected" (looked up).
Text SelectionStatusText(const TProject& project, int32_t selected);

// The question before branch n goes: "Do you agree?", then "Branch 3: Riser A" on a second line
// (looked up), since the tree may not show the branch's name.
Text DeleteBranchQuestion(const TProject& project, int32_t n);

} // namespace tarvio
