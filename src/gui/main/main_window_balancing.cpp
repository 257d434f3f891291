// The balancing view of the main window: made on first use, following the project, and a
// double-click on a branch's row selecting that branch.
#include "gui/balancing/balancing_window.h"
#include "gui/main/main_window.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/error_display.h"
#include "gui/records/records_window.h"

namespace tarvio::gui {

void TMainF::actBalancingExecute() {
    if (balancing_ == nullptr) {
        balancing_ = new TBalancingF(dialogs_, settings_, this);
        // The instrument of the record the records window holds, when it names one: a window
        // not made yet holds none.
        balancing_->SetSerialNumber([this] {
            const TRecordsF* records = windows_.records.Made();
            return records != nullptr ? records->Record().RecordTexts.SensorSN : Text();
        });
        connect(balancing_, &TBalancingF::branchChosen, this,
                [this](int n) { RunGuarded(dialogs_, this, [this, n] { SelectBranch(n); }); });
    }
    balancing_->ShowFor(Project());
}

void TMainF::SelectBranch(int32_t n) {
    // While a page waits for its edits to be confirmed the selection stays.
    if (!treeviewProject_->isEnabled() || n < 1 || n > Project().Branch_Count)
        return;
    selectedBranch_ = n;
    BuildProjectTree();
    const std::optional<Error> failure = ShowBranchPage(n);
    UpdateTitleAndCommands();
    ShowError(dialogs_, this, failure);
    activateWindow();
}

} // namespace tarvio::gui
