#pragma once

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/main/branch_page_rules.h"
#include "core/project/project.h"
#include "core/valves/valve.h"
#include "gui/main/page_controls.h"
#include "gui/main/property_page.h"

#include <optional>
#include <vector>

namespace tarvio::gui {

class Dialogs;

// The branch page (the tab TabBranch): a branch's name, state, valve, pressures, flows,
// presettings and date, with the presetting suggested for its pressure and requested flow. Load
// fills it from a branch; ApplyChanges stores what the user changed into one through the branch
// page rule, with the valve this page owns.
class BranchPage : public PropertyPage {
    Q_OBJECT

public:
    explicit BranchPage(Dialogs& dialogs, QWidget* parent = nullptr);

    // The makers the valve is chosen from.
    void SetMakers(const std::vector<Text>& makers);
    // Fills the fields from the branch in the current units and loads its valve. The error of
    // the valve's document, for the caller to show once it has finished.
    [[nodiscard]] std::optional<Error> Load(const TBranch& branch);
    // Ok: the fields checked in their order and stored into the branch, then the page loaded
    // from it again, unchanged; true. The first field at fault gets the focus
    // and its message, or the error of the valve's document is shown, and nothing is stored.
    bool ApplyChanges(TBranch& branch);
    // A branch just added waits for its name: the name field gets the focus and the page is
    // changed.
    void EditNewBranch();
    void UpdateHints() override;
    // The design captions, or their translations, with the hints; each field named after its
    // label.
    void SetCaptions(bool translated);

    // The valve whose maker and type were last chosen or loaded here, which a new project and a
    // new branch take.
    const TValve& Valve() const { return valve_; }

private:
    void CmChangeBranch();
    void comboboxBranchManufacturerChange();
    void comboboxBranchTypeChange();
    void CmSuggestPresetting();
    // The line "Suggested presetting" from the page as typed, the fields left as they were
    // filled standing for the loaded branch's values; Use types it into the presetting field.
    void ShowSuggestedPresetting();
    void CmUseSuggestedPresetting();
    BranchPageTexts ReadPage() const;
    QWidget* Field(PageField field) const override;

    BranchPageControls c_;
    // The branch as loaded, which the fields left as filled stand for.
    TBranch loaded_;
};

} // namespace tarvio::gui
