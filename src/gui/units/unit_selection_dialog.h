#pragma once

#include "core/units/flow.h"
#include "core/units/pressure.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarvio::gui {

// The unit selection dialog: the user picks the flow unit and the pressure unit. It changes
// nothing but its own two codes; the caller takes them back after OK.
class TFUnitSel : public QDialog {
    Q_OBJECT

public:
    explicit TFUnitSel(QWidget* parent = nullptr);

    FlowUnit flowUnit = kDefaultFlowUnit;
    PressureUnit pressureUnit = kDefaultPressureUnit;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CmShow();
    void CmInLa();
    void CmChangeFlowUnit(int index);
    void CmChangePressUnit(int index);

    QLabel* diaFlowUnitCapt_;
    QComboBox* diaFlowUnit_;
    QLabel* diaPressUnitCapt_;
    QComboBox* diaPressureUnit_;
    QPushButton* cancel_;
    QPushButton* ok_;
};

} // namespace tarvio::gui
