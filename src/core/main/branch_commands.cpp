#include "core/main/branch_commands.h"

#include "core/common/number.h"
#include "core/lang/translate.h"
#include "core/valves/slot_valve.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tarvio {

namespace {

bool IsBranch(const TProject& project, int32_t n) {
    return n >= 1 && static_cast<size_t>(n) <= project.LiveBranches().size();
}

} // namespace

bool AddBranch(TProject& project, int32_t& selected, const TValve& valve) {
    const int32_t count = static_cast<int32_t>(project.LiveBranches().size());
    if (count >= kMaxBranches)
        return false;
    const int32_t after = std::clamp(selected, 0, count);
    project.Branch_Count = count + 1;
    // The branches after the selected one move up into the slot just taken into use.
    const std::span<TBranch> branches = project.LiveBranches();
    std::move_backward(branches.begin() + after, branches.end() - 1, branches.end());
    selected = after + 1;
    TBranch& added = branches[static_cast<size_t>(after)];
    InitialiseBranch(added, SelectionOf(valve));
    added.ValveOk = HasPresetting(valve);
    added.KvInPresetting = PresettingHoldsKv(valve);
    return true;
}

bool RemoveBranch(TProject& project, int32_t n) {
    if (!IsBranch(project, n))
        return false;
    const std::span<TBranch> branches = project.LiveBranches();
    std::move(branches.begin() + n, branches.end(), branches.begin() + n - 1);
    project.Branch_Count = static_cast<int32_t>(branches.size()) - 1;
    return true;
}

bool MoveBranchUp(TProject& project, int32_t& selected) {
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
    const TBranch& branch = project.Branches[static_cast<size_t>(std::clamp(n, 0, kMaxBranches))];
    return Translate(u"Do you agree?") + u"\n" + Translate(u"Branch") + u" " + FormatInt(n) +
           u": " + branch.Name;
}

} // namespace tarvio
