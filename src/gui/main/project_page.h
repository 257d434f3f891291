#pragma once

#include "core/common/error.h"
#include "core/common/text.h"
#include "core/main/project_page_rules.h"
#include "core/project/project.h"
#include "gui/main/page_controls.h"
#include "gui/main/property_page.h"

#include <optional>
#include <vector>

namespace tarvio::gui {

class Dialogs;

// The project page (the tab TabPrj): the project's name, state, date of acquisition, input
// pressure and common valve. Load fills it from a project; ApplyChanges stores what the user
// changed into one through the project page rule, with the common valve this page owns.
class ProjectPage : public PropertyPage {
    Q_OBJECT

public:
    explicit ProjectPage(Dialogs& dialogs, QWidget* parent = nullptr);

    // The makers the common valve is chosen from.
    void SetMakers(const std::vector<Text>& makers);
    // Fills the fields from the project in the current units and loads the common valve. The
    // error of the valve's document, for the caller to show once it has finished.
    [[nodiscard]] std::optional<Error> Load(const TProject& project);
    // Ok: the fields checked in their order and stored into the project, then the page loaded
    // from it again, unchanged; true. The first field at fault gets the focus
    // and its message, or the error of the valve's document is shown, and nothing is stored.
    bool ApplyChanges(TProject& project);
    void UpdateHints() override;
    // The design captions, or their translations, with the hints; each field named after its
    // label.
    void SetCaptions(bool translated);

private:
    void CmChangePrj();
    void CmVentilZmena();
    void comboboxPrjManufacturerChange();
    void comboboxPrjTypeChange();
    // The maker and type fields are there only with the common valve, the presetting fields as
    // the valve of the type shown has them.
    void ShowCommonValveFields();
    ProjectPageTexts ReadPage() const;
    QWidget* Field(PageField field) const override;

    ProjectPageControls c_;
};

} // namespace tarvio::gui
