/*
 * Records a change of the project as the difference between two whole states and replays it in
 * either direction. The constructor skips the slots that are equal at the front and at the back of
 * both states, and EndOf copies what is left, with the project's own values and the selection,
 * into one side for before and one for after. Undo and Redo are the same Apply with the sides
 * swapped. A step fits only a project that stands at one of its ends, so steps are undone in the
 * reverse order of doing. The branch functions run a command on a copy and build the step from the
 * pair.
 */
#include "core/main/project_step.h"

#include "core/common/number.h"
#include "core/lang/translate.h"
#include "core/main/branch_commands.h"

#include <algorithm>
#include <span>

namespace tarvio {

namespace {

std::u16string_view CommandText(StepKind kind) {
    switch (kind) {
    case StepKind::ProjectPage:
        return Translatable(u"Edit project");
    case StepKind::BranchPage:
        return Translatable(u"Edit branch");
    case StepKind::AddBranch:
        return Translatable(u"Add branch");
    case StepKind::DeleteBranch:
        return Translatable(u"Delete branch");
    case StepKind::MoveBranchUp:
        return Translatable(u"Move branch up");
    case StepKind::MoveBranchDown:
        return Translatable(u"Move branch down");
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn when a
    // new kind has no text.
    return {};
}

// The state the step's branch is told by: a removed or moved branch as it stood before.
bool NamedBefore(StepKind kind) {
    return kind == StepKind::DeleteBranch || kind == StepKind::MoveBranchUp ||
           kind == StepKind::MoveBranchDown;
}

Text BranchName(const TProject& project, int32_t n) {
    // Numbers start at 1, as slot 0 holds no branch; 0, or a number past the last branch, gives an
    // empty name.
    if (n < 1 || n > static_cast<int32_t>(project.LiveBranches().size()))
        return {};
    return project.Branches[static_cast<size_t>(n)].Name;
}

// A step from the project to the copy the command changed; nothing when it refused.
template <class Command>
std::optional<ProjectStep> StepOf(StepKind kind, const TProject& project, int32_t selected,
                                  Command command) {
    // The command works on a copy, so a refusal leaves the caller's project untouched and the
    // state before stays at hand for the comparison.
    TProject after = project;
    int32_t selectedAfter = selected;
    if (!command(after, selectedAfter))
        return std::nullopt;
    // A deletion may move the selection: with branch 3 of 3 deleted, the selection becomes 2 but
    // the step is still about branch 3. An added branch has its number only in the selection after
    // the command.
    const int32_t named = NamedBefore(kind) ? selected : selectedAfter;
    return ProjectStep(kind, named, project, selected, after, selectedAfter);
}

} // namespace

ProjectStep::ProjectStep(StepKind kind, int32_t branch, const TProject& before,
                         int32_t selectedBefore, const TProject& after, int32_t selectedAfter)
    : kind_(kind), branch_(branch),
      branchName_(BranchName(NamedBefore(kind) ? before : after, branch)) {
    const std::span<const TBranch> from = before.UsedSlots();
    const std::span<const TBranch> to = after.UsedSlots();
    const size_t shorter = std::min(from.size(), to.size());
    // With slots 0, A, B, C and B removed, the front match stops at 2 and the back match finds C,
    // so the run before is B alone and the run after is empty.
    size_t first = 0;
    while (first < shorter && from[first] == to[first])
        ++first;
    size_t same = 0;
    // The limit keeps the back match from running into the front match. If A is added after an
    // equal A, the shorter state is matched whole from the front; matching A again from the back
    // would end its run before it starts.
    while (same < shorter - first && from[from.size() - 1 - same] == to[to.size() - 1 - same])
        ++same;
    first_ = first;
    before_ = EndOf(before, first, from.size() - same, selectedBefore);
    after_ = EndOf(after, first, to.size() - same, selectedAfter);
}

ProjectStep::Side ProjectStep::EndOf(const TProject& project, size_t first, size_t last,
                                     int32_t selected) {
    const std::span<const TBranch> slots = project.UsedSlots();
    // The values are filled in by position, in the order of the fields of OwnValues. Name, Device
    // and Version share one type, so a swap here would compile unnoticed.
    return {{project.Name, project.Device, project.Version, project.State, project.Input_Pressure,
             project.Use_Main_Valve},
            std::vector<TBranch>(slots.begin() + static_cast<ptrdiff_t>(first),
                                 slots.begin() + static_cast<ptrdiff_t>(last)),
            selected};
}

void ProjectStep::Undo(TProject& project, int32_t& selected) const {
    Apply(after_, before_, project, selected);
}

void ProjectStep::Redo(TProject& project, int32_t& selected) const {
    Apply(before_, after_, project, selected);
}

void ProjectStep::Apply(const Side& from, const Side& to, TProject& project,
                        int32_t& selected) const {
    const std::span<const TBranch> now = project.UsedSlots();
    // The first slot after the run to be replaced. The runs may differ in length, so the tail is
    // found by the length of the run being left, not of the one put in.
    const size_t kept = std::min(first_ + from.run.size(), now.size());
    // Built apart from the project, because `now` only views slots that the move below overwrites.
    std::vector<TBranch> slots(now.begin(), now.begin() + static_cast<ptrdiff_t>(first_));
    slots.insert(slots.end(), to.run.begin(), to.run.end());
    slots.insert(slots.end(), now.begin() + static_cast<ptrdiff_t>(kept), now.end());
    const size_t count = std::min(slots.size(), kBranchSlots);
    std::move(slots.begin(), slots.begin() + static_cast<ptrdiff_t>(count),
              project.Branches.begin());
    // Slot 0 is among the slots but is no branch, so 4 slots make 3 branches.
    project.Branch_Count = static_cast<int32_t>(count) - 1;
    project.Name = to.values.Name;
    project.Device = to.values.Device;
    project.Version = to.values.Version;
    project.State = to.values.State;
    project.Input_Pressure = to.values.Input_Pressure;
    project.Use_Main_Valve = to.values.Use_Main_Valve;
    selected = to.selected;
}

Text ProjectStep::Caption() const {
    Text caption = Translate(CommandText(kind_));
    // A step told with branch 0 shows the command text alone, and a branch without a name shows
    // just its number.
    if (branch_ > 0) {
        caption += u" " + FormatInt(branch_);
        if (!branchName_.empty())
            caption += u": " + branchName_;
    }
    return caption;
}

ProjectStep ProjectStep::JoinedWith(const ProjectStep& second, const TProject& afterBoth) const {
    // The state before both steps is not kept anywhere, so it is worked out on a copy, the later
    // step undone first. The joined step keeps this step's kind and number, but the constructor
    // reads the name afresh, so an added branch carries the name its page gave it.
    TProject before = afterBoth;
    int32_t selected = 0;
    second.Undo(before, selected);
    Undo(before, selected);
    return ProjectStep(kind_, branch_, before, selected, afterBoth, second.after_.selected);
}

std::optional<ProjectStep> AddBranchStep(const TProject& project, int32_t selected,
                                         const TValve& valve) {
    return StepOf(StepKind::AddBranch, project, selected,
                  [&valve](TProject& after, int32_t& n) { return AddBranch(after, n, valve); });
}

std::optional<ProjectStep> DeleteBranchStep(const TProject& project, int32_t selected) {
    return StepOf(StepKind::DeleteBranch, project, selected, [](TProject& after, int32_t& n) {
        if (!RemoveBranch(after, n))
            return false;
        // The branch that took the deleted one's place, or the one before the last.
        n = std::min(n, after.Branch_Count);
        return true;
    });
}

std::optional<ProjectStep> MoveBranchUpStep(const TProject& project, int32_t selected) {
    return StepOf(StepKind::MoveBranchUp, project, selected, MoveBranchUp);
}

std::optional<ProjectStep> MoveBranchDownStep(const TProject& project, int32_t selected) {
    return StepOf(StepKind::MoveBranchDown, project, selected, MoveBranchDown);
}

} // namespace tarvio
