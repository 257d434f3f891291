/*
 * Lets the user choose a flow unit and a pressure unit from two lists in a small modal dialog. The
 * choice is held as unit codes in flowUnit and pressureUnit, and a code is also the item's index
 * in its list. On each showing the codes are selected in the lists and the texts are translated;
 * from then on every change in a list is written straight to its code. The caller therefore sets
 * both codes before showing the dialog and reads them after it was accepted.
 */
#include "gui/units/unit_selection_dialog.h"

#include "core/lang/translate.h"
#include "gui/platform/qt_text.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvio::gui {

namespace {

// In the order of the unit codes, so the item index is the code. Not translated.
QComboBox* UnitList(QWidget* parent, const char* name, const UnitTable& units) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    // Every row is added, in table order: skipping or sorting rows would shift the indices, and
    // the third item, index 2, would no longer stand for code 2.
    for (const UnitRow& row : units.rows)
        list->addItem(ToQString(ListedSymbol(row)));
    return list;
}

} // namespace

TFUnitSel::TFUnitSel(QWidget* parent) : QDialog(parent) {
    setObjectName("FUnitSel");
    // A small tool window of fixed size: a caption and a close box, nothing to enlarge.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Unit selection");
    setModal(true);
    setFixedSize(375, 240);

    diaFlowUnitCapt_ = new QLabel("Flow unit", this);
    diaFlowUnitCapt_->setObjectName("diaFlowUnitCapt");
    diaFlowUnit_ = UnitList(this, "diaFlowUnit", FlowUnits());
    diaPressUnitCapt_ = new QLabel("Pressure unit", this);
    diaPressUnitCapt_->setObjectName("diaPressUnitCapt");
    diaPressureUnit_ = UnitList(this, "diaPressureUnit", PressureUnits());
    diaFlowUnitCapt_->setBuddy(diaFlowUnit_);
    diaPressUnitCapt_->setBuddy(diaPressureUnit_);

    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("Cancel");
    // An auto-default button becomes the default when it gets the focus; with that off, OK stays
    // the button that Enter presses from the lists.
    cancel_->setAutoDefault(false);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("BitBtn2");
    ok_->setDefault(true);

    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(24);
    lists->setVerticalSpacing(6);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 1);
    lists->addWidget(diaFlowUnitCapt_, 0, 0);
    lists->addWidget(diaFlowUnit_, 1, 0);
    lists->addWidget(diaPressUnitCapt_, 0, 1);
    lists->addWidget(diaPressureUnit_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    // The free height is shared one to two between this stretch and the one below the lists: of 90
    // spare pixels, 30 go above and 60 below.
    layout->addStretch(1);
    layout->addLayout(lists);
    layout->addStretch(2);
    layout->addWidget(rule);
    layout->addLayout(buttons);

    // Escape rejects through QDialog itself.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Connected only after the lists are filled: adding the first item to an empty list selects
    // index 0, and the handlers would store that as the chosen unit.
    connect(diaFlowUnit_, &QComboBox::currentIndexChanged, this, &TFUnitSel::CmChangeFlowUnit);
    connect(diaPressureUnit_, &QComboBox::currentIndexChanged, this, &TFUnitSel::CmChangePressUnit);
}

void TFUnitSel::showEvent(QShowEvent* event) {
    // Shown and activated at once: the selection first, then the texts.
    CmShow();
    CmInLa();
    QDialog::showEvent(event);
}

void TFUnitSel::CmShow() {
    // Selecting changes the lists, whose handlers write the same codes back.
    const PressureUnit pressure = pressureUnit;
    const FlowUnit flow = flowUnit;
    diaPressureUnit_->setCurrentIndex(pressure);
    diaFlowUnit_->setCurrentIndex(flow);
    pressureUnit = pressure;
    flowUnit = flow;
}

// OK is left out, so it keeps the text given in the constructor; the other texts set there are
// replaced here at each showing.
void TFUnitSel::CmInLa() {
    setWindowTitle(ToQString(Translate(u"Unit selection")));
    diaPressUnitCapt_->setText(ToQString(Translate(u"Pressure")));
    diaFlowUnitCapt_->setText(ToQString(Translate(u"Flow")));
    cancel_->setText(ToQString(Translate(u"Cancel")));
}

// The code changes as soon as the list does, not when OK is pressed. After Cancel it still holds
// the last selection, so the caller has to check the dialog's result before using it.
void TFUnitSel::CmChangeFlowUnit(int index) {
    flowUnit = index;
}

void TFUnitSel::CmChangePressUnit(int index) {
    pressureUnit = index;
}

} // namespace tarvio::gui
