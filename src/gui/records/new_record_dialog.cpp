/*
 * Gathers the choices for a new recording and, when Start succeeds, has them written into the
 * record header. FormCreate must run before the first showing: it fills the lists and loads a
 * first valve, which later choices of a type replace. The valve and the header are not members of
 * the dialog, so a valve chosen here stays chosen even when the dialog is closed without Start.
 * The channel boxes and the valve together decide whether Start is enabled. The fields are passed
 * on as plain text, and StartNewRecord judges them.
 */
#include "gui/records/new_record_dialog.h"

#include "core/lang/translate.h"
#include "core/valves/valve_catalogue.h"
#include "core/valves/valve_document.h"
#include "core/valves/valve_names.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

namespace tarvio::gui {

namespace {

// Lets the user type digits only. The pattern also accepts an empty field and sets no upper limit,
// so 75 can be typed as minutes. Text set by the program does not pass through the validator.
QLineEdit* PeriodEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->setMaximumWidth(48);
    return edit;
}

// Qt selects the first item by itself when one is added to an empty list, so callers set the index
// they want after this call.
void FillList(QComboBox* list, const std::vector<Text>& items) {
    list->clear();
    for (const Text& item : items)
        list->addItem(ToQString(item));
}

// The clock is read once and then split up. Separate readings could straddle midnight and join the
// old date to the new time. The time is local.
ClockTime PcClock() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

} // namespace

TNewRecordF::TNewRecordF(Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("NewRecordF");
    setWindowTitle("New record");
    setModal(true);
    CreateControls();

    // clicked is sent for the user's clicks and not for setChecked, so ticking the boxes in code
    // does not run the rule.
    connect(diaPressure_, &QCheckBox::clicked, this, &TNewRecordF::diaPressureClick);
    connect(diaFlow_, &QCheckBox::clicked, this, &TNewRecordF::diaFlowClick);
    connect(diaTemperature_, &QCheckBox::clicked, this, &TNewRecordF::diaTemperatureClick);
    // Only a choice of the user's: filling the lists changes nothing.
    connect(diaManufacturer_, &QComboBox::activated, this, [this](int index) {
        RunGuarded(dialogs_, this, [&] { diaManufacturerChange(index); });
    });
    connect(diaType_, &QComboBox::activated, this,
            [this](int index) { RunGuarded(dialogs_, this, [&] { diaTypeChange(index); }); });
    connect(diaStart_, &QPushButton::clicked, this,
            Guarded(dialogs_, this, [this] { diaStartClick(); }));
}

void TNewRecordF::CreateControls() {
    diaSelectCapt_ = Named(new QLabel("Select values for recording", this), "diaSelectCapt");
    diaPressure_ = Named(new QCheckBox("Pressure", this), "diaPressure");
    diaFlow_ = Named(new QCheckBox("Flow", this), "diaFlow");
    diaTemperature_ = Named(new QCheckBox("Temperature", this), "diaTemperature");
    // The channels are not among the proposals, so every run starts with all three ticked. Later
    // choices last as long as the dialog object does.
    for (QCheckBox* box : {diaPressure_, diaFlow_, diaTemperature_})
        box->setChecked(true);
    diaValveManufacturerCapt_ =
        Named(new QLabel("Valve Manufacturer", this), "diaValveManufacturerCapt");
    diaManufacturer_ = Named(new QComboBox(this), "diaManufacturer");
    diaTypeCapt_ = Named(new QLabel("Type", this), "diaTypeCapt");
    diaType_ = Named(new QComboBox(this), "diaType");
    diaPresettingCapt_ = Named(new QLabel("Presetting", this), "diaPresettingCapt");
    diaPresetting_ = Named(new QLineEdit(this), "diaPresetting");
    // Created without text; ShowPresettingHint fills it in for the valve loaded.
    diaPresettingHint_ = Named(new QLabel(this), "diaPresettingHint");
    diaPresettingHint_->setStyleSheet("color: gray");

    diaPlaceCapt_ = Named(new QLabel("Place", this), "diaPlaceCapt");
    diaPlace_ = Named(new QLineEdit(this), "diaPlace");
    diaDescriptionCapt_ = Named(new QLabel("Description", this), "diaDescriptionCapt");
    diaDescription_ = Named(new QLineEdit(this), "diaDescription");
    diaPeriodCapt_ = Named(new QLabel("Period of record", this), "diaPeriodCapt");
    diaPeriodHod_ = PeriodEdit(this, "diaPeriodHod");
    diaPeriodMin_ = PeriodEdit(this, "diaPeriodMin");
    diaPeriodSec_ = PeriodEdit(this, "diaPeriodSec");
    diaNumberCapt_ = Named(new QLabel("Nymber of records", this), "diaNumberCapt");
    diaNumber_ = Named(new QLineEdit(this), "diaNumber");
    diaStart_ = Named(new QPushButton("Start", this), "diaStart");
    // Enter pressed in one of the fields works as a click on Start.
    diaStart_->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(diaSelectCapt_);
    left->addWidget(diaPressure_);
    left->addWidget(diaFlow_);
    left->addWidget(diaTemperature_);
    left->addSpacing(12);
    left->addWidget(diaValveManufacturerCapt_);
    left->addWidget(diaManufacturer_);
    left->addWidget(diaTypeCapt_);
    left->addWidget(diaType_);
    left->addWidget(diaPresettingCapt_);
    auto* presetting = new QHBoxLayout;
    presetting->addWidget(diaPresetting_);
    presetting->addWidget(diaPresettingHint_);
    left->addLayout(presetting);
    left->addStretch();

    auto* period = new QHBoxLayout;
    period->addWidget(diaPeriodHod_);
    period->addWidget(new QLabel(":", this));
    period->addWidget(diaPeriodMin_);
    period->addWidget(new QLabel(":", this));
    period->addWidget(diaPeriodSec_);
    period->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(diaPlaceCapt_);
    right->addWidget(diaPlace_);
    right->addWidget(diaDescriptionCapt_);
    right->addWidget(diaDescription_);
    right->addWidget(diaPeriodCapt_);
    right->addLayout(period);
    right->addWidget(diaNumberCapt_);
    right->addWidget(diaNumber_);
    right->addStretch();
    right->addWidget(diaStart_, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(24);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    resize(520, 340);
}

void TNewRecordF::FormCreate(const RecordProposals& proposals) {
    std::vector<Text> makers;
    LoadMakerList(makers);
    FillList(diaManufacturer_, makers);
    // With no makers the index is -1 and the current text is empty, so the types are then asked
    // for with an empty maker name. The type list below follows the same pattern.
    diaManufacturer_->setCurrentIndex(makers.empty() ? -1 : 0);
    const std::vector<Text> types = ListValveTypes(FromQString(diaManufacturer_->currentText()));
    FillList(diaType_, types);
    diaType_->setCurrentIndex(types.empty() ? -1 : 0);

    diaPlace_->setText(ToQString(proposals.place));
    diaDescription_->setText(ToQString(proposals.description));
    diaNumber_->setText(ToQString(proposals.count));
    diaPeriodHod_->setText(ToQString(proposals.periodH));
    diaPeriodMin_->setText(ToQString(proposals.periodM));
    diaPeriodSec_->setText(ToQString(proposals.periodS));
    diaPresetting_->setText(ToQString(proposals.presetting));

    // Setting an index in code does not send activated, so neither change handler has run and the
    // valve is loaded here. The name comes before the file, which is derived from it, and the
    // characteristic is loaded once both are set.
    currentValve_.Manufacturer = FromQString(diaManufacturer_->currentText());
    currentValve_.Name = FromQString(diaType_->currentText());
    currentValve_.Valve = FileFromTypeName(currentValve_.Name);
    LoadCharacteristic(currentValve_);
    ShowPresettingHint();
}

// The values are matched by position: number, hours, minutes, seconds, place, description,
// presetting. All are texts, so a swapped pair would still compile and only show up as fields
// exchanged at the next start.
RecordProposals TNewRecordF::Proposals() const {
    return {FromQString(diaNumber_->text()),    FromQString(diaPeriodHod_->text()),
            FromQString(diaPeriodMin_->text()), FromQString(diaPeriodSec_->text()),
            FromQString(diaPlace_->text()),     FromQString(diaDescription_->text()),
            FromQString(diaPresetting_->text())};
}

// Takes the fields as they stand, without converting or checking them: an empty field is passed on
// as an empty text, and the presetting is included even while its field is hidden.
NewRecordFields TNewRecordF::Fields() const {
    NewRecordFields fields;
    fields.pressure = diaPressure_->isChecked();
    fields.flow = diaFlow_->isChecked();
    fields.temperature = diaTemperature_->isChecked();
    fields.maker = FromQString(diaManufacturer_->currentText());
    fields.type = FromQString(diaType_->currentText());
    fields.presetting = FromQString(diaPresetting_->text());
    fields.place = FromQString(diaPlace_->text());
    fields.description = FromQString(diaDescription_->text());
    fields.periodHours = FromQString(diaPeriodHod_->text());
    fields.periodMinutes = FromQString(diaPeriodMin_->text());
    fields.periodSeconds = FromQString(diaPeriodSec_->text());
    fields.number = FromQString(diaNumber_->text());
    return fields;
}

// The rule is applied at each showing, before the dialog appears, because the valve it depends on
// can be changed outside the dialog while this is closed.
void TNewRecordF::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void TNewRecordF::FormActivate() {
    ApplyChannelRule();
}

void TNewRecordF::diaPressureClick() {
    ApplyChannelRule();
}

void TNewRecordF::diaFlowClick() {
    ApplyChannelRule();
}

void TNewRecordF::diaTemperatureClick() {
    ApplyChannelRule();
}

// Only the Start button is set here. Note the order of the arguments: pressure, temperature, flow,
// unlike the order of the boxes on screen. All are booleans, so the compiler would not catch an
// exchange.
void TNewRecordF::ApplyChannelRule() {
    // The flags themselves are the Start's to take.
    diaStart_->setEnabled(ChooseChannels(diaPressure_->isChecked(), diaTemperature_->isChecked(),
                                         diaFlow_->isChecked(), currentValve_.IsDirectKv)
                              .startEnabled);
}

void TNewRecordF::diaManufacturerChange(int index) {
    if (index < 0)
        return;
    currentValve_.Manufacturer = FromQString(diaManufacturer_->itemText(index));
    FillList(diaType_, ListValveTypes(currentValve_.Manufacturer));
    // Undoes Qt's own selection of the first item. The user has to pick a type, and until then
    // Fields returns an empty one; no characteristic is loaded before diaTypeChange runs.
    diaType_->setCurrentIndex(-1);
}

// Follows the same order as the end of FormCreate: name, file derived from the name,
// characteristic, then the hint, which is worked out from the loaded valve.
void TNewRecordF::diaTypeChange(int index) {
    if (index < 0)
        return;
    currentValve_.Name = FromQString(diaType_->itemText(index));
    currentValve_.Valve = FileFromTypeName(currentValve_.Name);
    LoadCharacteristic(currentValve_);
    ShowPresettingHint();
}

// Caption, field and hint appear and vanish together, depending on whether the valve has a
// presetting. Hiding the field does not clear it, so its text returns with the next valve that has
// one and is still saved with the proposals.
void TNewRecordF::ShowPresettingHint() {
    diaPresettingHint_->setText(ToQString(PresettingHint(currentValve_)));
    const bool visible = HasPresetting(currentValve_);
    for (QWidget* control :
         std::initializer_list<QWidget*>{diaPresettingHint_, diaPresettingCapt_, diaPresetting_})
        control->setVisible(visible);
}

void TNewRecordF::diaStartClick() {
    // Brings the button in line with the valve, which may have changed since the last click on a
    // box. Whether the recording goes ahead is decided by StartNewRecord.
    ApplyChannelRule();
    // An empty result means success. Otherwise it holds the message to show and whether the number
    // field is to blame.
    const auto refusal = StartNewRecord(Fields(), PcClock(), currentValve_, recordHeader_);
    if (refusal) {
        // The focus moves before the message opens, so the cursor is waiting in the number field
        // when the message is closed.
        if (refusal->focusNumber)
            diaNumber_->setFocus();
        dialogs_.Message(this, Translate(refusal->message), Translate(u"Error"));
        // The dialog stays open with its entries kept, so the user can correct them and press
        // Start again.
        return;
    }
    // Reached only without a refusal; closes the dialog with the accepted result, which tells the
    // caller apart from a cancelled one.
    accept();
}

} // namespace tarvio::gui
