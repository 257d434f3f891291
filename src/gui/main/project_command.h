#pragma once

#include "core/main/project_step.h"
#include "core/project/project.h"

#include <QUndoCommand>
#include <cstdint>
#include <functional>

namespace tarvio::gui {

// A step of the project on the window's undo stack. Pushing it does the step; the window's
// command that pushed it then shows what it did. Each later undo and redo puts the project and
// the selection as the step has them and tells the window, which shows them anew.
class ProjectCommand : public QUndoCommand {
public:
    ProjectCommand(TProject& project, int32_t& selected, ProjectStep step,
                   std::function<void()> replayed);

    const ProjectStep& Step() const { return step_; }

    void undo() override;
    void redo() override;
    // A branch just added waits for its page's Ok, which joins the add as one step.
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    // The next undo takes the step back and drops it from the stack, leaving nothing to redo: a
    // branch added and then cancelled on its page. The window shows that itself.
    void Withdraw() { withdrawn_ = true; }

private:
    TProject& project_;
    int32_t& selected_;
    ProjectStep step_;
    std::function<void()> replayed_;
    bool done_ = false;
    bool joined_ = false;
    bool withdrawn_ = false;
};

} // namespace tarvio::gui
