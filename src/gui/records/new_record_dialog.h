#pragma once

#include "core/records/new_record_rules.h"
#include "core/settings/settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvio::gui {

class Dialogs;

// The new record dialog: the channels, the valve, the place, the description, the period and
// the number of samples of a recording the instrument is to make. Its Start checks them and
// fills the record header. It lives for the whole run and works on CurrentValve; its fields are
// the proposals the settings file keeps.
class TNewRecordF : public QDialog {
    Q_OBJECT

public:
    explicit TNewRecordF(Dialogs& dialogs, QWidget* parent = nullptr);

    // Fills the lists from the catalogue and the fields from the proposals loaded at start, and
    // loads the first type of the first maker into CurrentValve.
    void FormCreate(const RecordProposals& proposals);
    // The fields the settings save at exit takes back.
    RecordProposals Proposals() const;

    void FormActivate();
    void diaPressureClick();
    void diaFlowClick();
    void diaTemperatureClick();
    void diaManufacturerChange(int index);
    void diaTypeChange(int index);
    void diaStartClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void ApplyChannelRule();
    void ShowPresettingHint();
    NewRecordFields Fields() const;

    Dialogs& dialogs_;

    QLabel* diaSelectCapt_ = nullptr;
    QCheckBox* diaPressure_ = nullptr;
    QCheckBox* diaFlow_ = nullptr;
    QCheckBox* diaTemperature_ = nullptr;
    QLabel* diaValveManufacturerCapt_ = nullptr;
    QComboBox* diaManufacturer_ = nullptr;
    QLabel* diaTypeCapt_ = nullptr;
    QComboBox* diaType_ = nullptr;
    QLabel* diaPresettingCapt_ = nullptr;
    QLineEdit* diaPresetting_ = nullptr;
    QLabel* diaPresettingHint_ = nullptr;
    QLabel* diaPlaceCapt_ = nullptr;
    QLineEdit* diaPlace_ = nullptr;
    QLabel* diaDescriptionCapt_ = nullptr;
    QLineEdit* diaDescription_ = nullptr;
    QLabel* diaPeriodCapt_ = nullptr;
    QLineEdit* diaPeriodHod_ = nullptr;
    QLineEdit* diaPeriodMin_ = nullptr;
    QLineEdit* diaPeriodSec_ = nullptr;
    QLabel* diaNumberCapt_ = nullptr;
    QLineEdit* diaNumber_ = nullptr;
    QPushButton* diaStart_ = nullptr;
};

} // namespace tarvio::gui
