#pragma once

#include "core/common/text.h"
#include "core/project/project.h"
#include "core/valves/valve.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvio {

// The changes of a project that the window takes back and does again.
enum class StepKind {
    ProjectPage,
    BranchPage,
    AddBranch,
    DeleteBranch,
    MoveBranchUp,
    MoveBranchDown
};

// One change of the project, held as the slots it touched: the project's own values and the run
// of slots that differs, as they were before and after it, each with the selection it showed.
// Where the project is kept (FilePath) and its flags (IsNew, Modified) are no part of a step.
class ProjectStep {
public:
    // The change from one state of the project to another; the branch it names (0 for none) is
    // the branch's number in the state the step is told by: the state before for a removal or a
    // move, after for the others.
    ProjectStep(StepKind kind, int32_t branch, const TProject& before, int32_t selectedBefore,
                const TProject& after, int32_t selectedAfter);

    StepKind Kind() const { return kind_; }

    // Puts a project that is as this step left it back as it was before the step, or one that is
    // as it was before the step as the step left it; the selection goes with it.
    void Undo(TProject& project, int32_t& selected) const;
    void Redo(TProject& project, int32_t& selected) const;

    // "Delete branch 2: Riser B", "Edit project" (looked up).
    Text Caption() const;

    // This step and the one done after it as one step, for a project that is as the second left
    // it: a branch added and its page then confirmed.
    ProjectStep JoinedWith(const ProjectStep& second, const TProject& afterBoth) const;

private:
    // The project's own values that a step may change.
    struct OwnValues {
        Text Name;
        Text Device;
        Text Version;
        int32_t State = 0;
        double Input_Pressure = 0;
        bool Use_Main_Valve = false;
    };
    // One end of the step: the values, the run of slots that differs, the selection.
    struct Side {
        OwnValues values;
        std::vector<TBranch> run;
        int32_t selected = 0;
    };

    static Side EndOf(const TProject& project, size_t first, size_t last, int32_t selected);
    // The project made as `to` has it, from one that is as `from` has it.
    void Apply(const Side& from, const Side& to, TProject& project, int32_t& selected) const;

    StepKind kind_;
    int32_t branch_;
    Text branchName_;
    // The run of slots that differs starts at this slot, in both ends.
    size_t first_ = 0;
    Side before_;
    Side after_;
};

// The steps of the branch commands, each the command run on a copy of the project; nothing when
// the command would change nothing (100 branches, no such branch, no neighbour to move past).
std::optional<ProjectStep> AddBranchStep(const TProject& project, int32_t selected,
                                         const TValve& valve);
std::optional<ProjectStep> DeleteBranchStep(const TProject& project, int32_t selected);
std::optional<ProjectStep> MoveBranchUpStep(const TProject& project, int32_t selected);
std::optional<ProjectStep> MoveBranchDownStep(const TProject& project, int32_t selected);

} // namespace tarvio
