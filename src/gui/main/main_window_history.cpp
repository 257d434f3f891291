// The project's history in the main window: every change a step on the undo stack, Undo and
// Redo, and the project kept for a run that does not end by closing.
#include "core/lang/translate.h"
#include "gui/main/branch_page.h"
#include "gui/main/main_window.h"
#include "gui/main/project_command.h"
#include "gui/main/project_page.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QUndoStack>
#include <utility>

namespace tarvio::gui {

void TMainF::Push(ProjectStep step) {
    undoStack_->push(new ProjectCommand(Project(), selectedBranch_, std::move(step),
                                        [this] { ShowReplayedStep(); }));
}

void TMainF::ShowReplayedStep() {
    BuildProjectTree();
    const std::optional<Error> failure =
        selectedBranch_ > 0 ? ShowBranchPage(selectedBranch_) : ShowProjectPage();
    UpdateTitleAndCommands();
    ShowError(dialogs_, this, failure);
}

void TMainF::actUndoExecute() {
    if (!projectPage_->Changed() && !branchPage_->Changed())
        undoStack_->undo();
}

void TMainF::actRedoExecute() {
    if (!projectPage_->Changed() && !branchPage_->Changed())
        undoStack_->redo();
}

void TMainF::StartHistory() {
    // A cut file taken, or a project restored, has no saved state to return to.
    const bool modified = Project().Modified;
    undoStack_->clear();
    if (modified)
        undoStack_->resetClean();
    Project().Modified = modified;
    lastRecovery_.reset();
    recoveryDue_ = modified;
    KeepForRecovery();
}

void TMainF::KeepForRecovery() {
    if (!Project().Modified) {
        DropRecovery();
        return;
    }
    // An edit waiting on a page is kept once the page is confirmed or its edit discarded.
    if (!recoveryDue_ || projectPage_->Changed() || branchPage_->Changed() ||
        recoveryTimer_->isActive())
        return;
    const auto wait = RecoveryWait(lastRecovery_, std::chrono::steady_clock::now());
    if (wait.count() == 0)
        WriteRecovery();
    else
        recoveryTimer_->start(wait);
}

void TMainF::WriteRecovery() {
    if (!Project().Modified || projectPage_->Changed() || branchPage_->Changed())
        return;
    lastRecovery_ = std::chrono::steady_clock::now();
    recoveryDue_ = false;
    // A write that fails leaves the one before; the next change tries again.
    const std::filesystem::path origin =
        Project().IsNew ? std::filesystem::path() : ToPath(Project().FilePath);
    keeping_ = true;
    tarvio::WriteRecovery(recovery_, Project(), origin);
}

void TMainF::DropRecovery() {
    recoveryDue_ = false;
    recoveryTimer_->stop();
    // What an earlier run left is this run's to drop only once it was offered.
    if (keeping_)
        RemoveRecovery(recovery_);
    keeping_ = false;
}

void TMainF::OfferRecovery() {
    const std::optional<std::filesystem::path> origin = RecoveredOrigin(recovery_);
    if (!origin)
        return;
    const QString file =
        origin->empty() ? ToQString(Translate(u"New project")) : ToQString(FromPath(*origin));
    const QString written = QLocale().toString(
        QFileInfo(ToQString(FromPath(recovery_.project))).lastModified(), QLocale::ShortFormat);
    const QString question =
        ToQString(
            Translate(
                u"The program was not closed properly. Restore the unsaved project %1 of %2?"))
            .arg(file, written);
    if (!dialogs_.Ask(this, FromQString(question), Translate(u"Project was not saved"))) {
        RemoveRecovery(recovery_);
        return;
    }
    const OpenResult restored = session_.Recover(recovery_.project, *origin);
    if (restored.read == DocumentRead::NotRead) {
        ShowFileError(dialogs_, this, FromPath(recovery_.project));
        RemoveRecovery(recovery_);
        return;
    }
    ShowOpenedProject(restored.valveFailure);
}

} // namespace tarvio::gui
