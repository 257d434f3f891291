#include "gui/main/project_command.h"

#include <utility>

namespace tarvio::gui {

namespace {

// The id of an add that waits for its page and of a page's Ok, which alone merge.
constexpr int kBranchConfirmation = 1;

} // namespace

ProjectCommand::ProjectCommand(TProject& project, int32_t& selected, ProjectStep step,
                               std::function<void()> replayed)
    : project_(project), selected_(selected), step_(std::move(step)),
      replayed_(std::move(replayed)) {}

void ProjectCommand::undo() {
    step_.Undo(project_, selected_);
    if (withdrawn_)
        setObsolete(true);
    else
        replayed_();
}

void ProjectCommand::redo() {
    step_.Redo(project_, selected_);
    if (done_)
        replayed_();
    done_ = true;
}

int ProjectCommand::id() const {
    const StepKind kind = step_.Kind();
    const bool waits = kind == StepKind::AddBranch && !joined_;
    return waits || kind == StepKind::BranchPage ? kBranchConfirmation : -1;
}

bool ProjectCommand::mergeWith(const QUndoCommand* other) {
    const auto* confirmation = dynamic_cast<const ProjectCommand*>(other);
    if (step_.Kind() != StepKind::AddBranch || joined_ || confirmation == nullptr ||
        confirmation->step_.Kind() != StepKind::BranchPage)
        return false;
    // The confirmation was done as it was pushed: the project is as both left it.
    step_ = step_.JoinedWith(confirmation->step_, project_);
    joined_ = true;
    return true;
}

} // namespace tarvio::gui
