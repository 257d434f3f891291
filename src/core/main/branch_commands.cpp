/*
 * Edits the project's list of branches in place and words the texts shown about it. Branches fill
 * the slots from 1 to Branch_Count without gaps, and 0 as the selection means the project itself.
 * Adding and moving update the caller's selection to follow the branch; removing leaves the
 * selection to the caller.
 */
#include "core/main/branch_commands.h"

#include "core/common/number.h"
#include "core/lang/translate.h"
#include "core/valves/slot_valve.h"

#include <algorithm>
#include <utility>

namespace tarvio {

namespace {

bool IsBranch(const TProject& project, int32_t n) {
    return n >= 1 && n <= project.Branch_Count && n <= kMaxBranches;
}

} // namespace

bool AddBranch(TProject& project, int32_t& selected, const TValve& valve) {
    if (project.Branch_Count >= kMaxBranches)
        return false;
    const int32_t count = std::max(project.Branch_Count, 0);
    // A selection out of range is brought back into it, so 0 inserts before the first branch and
    // the count appends at the end.
    const int32_t after = std::clamp(selected, 0, count);
    auto& slots = project.Branches;
    // Moved from the last slot down, since the ranges overlap. With 3 branches and the first
    // selected, slots 2 and 3 go to 3 and 4, and slot 2 takes the new branch. The array needs a
    // slot numbered kMaxBranches for this.
    std::move_backward(slots.begin() + after + 1, slots.begin() + count + 1,
                       slots.begin() + count + 2);
    project.Branch_Count = count + 1;
    selected = after + 1;
    InitialiseBranch(slots[selected], SelectionOf(valve));
    slots[selected].ValveOk = HasPresetting(valve);
    slots[selected].KvInPresetting = PresettingHoldsKv(valve);
    return true;
}

bool RemoveBranch(TProject& project, int32_t n) {
    if (!IsBranch(project, n))
        return false;
    auto& slots = project.Branches;
    // Removing 2 of 4 moves slots 3 and 4 to 2 and 3. Slot 4 keeps leftover contents, but lies
    // beyond the lowered count.
    std::move(slots.begin() + n + 1, slots.begin() + project.Branch_Count + 1, slots.begin() + n);
    --project.Branch_Count;
    return true;
}

bool MoveBranchUp(TProject& project, int32_t& selected) {
    // Branch 1 cannot move up, as slot 0 is no branch.
    if (selected < 2 || !IsBranch(project, selected))
        return false;
    std::swap(project.Branches[selected], project.Branches[selected - 1]);
    --selected;
    return true;
}

bool MoveBranchDown(TProject& project, int32_t& selected) {
    if (selected < 1 || selected >= project.Branch_Count || !IsBranch(project, selected + 1))
        return false;
    std::swap(project.Branches[selected], project.Branches[selected + 1]);
    ++selected;
    return true;
}

Text SelectionStatusText(const TProject& project, int32_t selected) {
    if (selected <= 0)
        return Translate(u"Project selected");
    return Translate(u"Branch selected") + u" " + FormatInt(selected) + u"/" +
           FormatInt(project.Branch_Count);
}

Text DeleteBranchQuestion(const TProject& project, int32_t n) {
    // The clamp guards the subscript; the question still shows n as it was given.
    const TBranch& branch = project.Branches[static_cast<size_t>(std::clamp(n, 0, kMaxBranches))];
    return Translate(u"Do you agree?") + u"\n" + Translate(u"Branch") + u" " + FormatInt(n) +
           u": " + branch.Name;
}

} // namespace tarvio
