/*
 * Checks the dialog that picks a flow and a pressure unit, whose list positions serve as the unit
 * codes. A test sets the codes on the dialog, opens it through the scripted dialogs with a handler
 * that reads or moves the lists, and compares the codes afterwards. The handler's result plays the
 * part of OK or Cancel.
 */
#include "gui/platform/scripted_dialogs.h"
#include "gui/units/unit_selection_dialog.h"
#include "support/qt_application.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

class UnitSelectionTest : public ::testing::Test {
protected:
    // Widgets cannot be built without an application, and googletest calls this before it builds
    // the first fixture with its dialog.
    static void SetUpTestSuite() { tarvio::test::EnsureApplication(); }
    template <class T> T* Child(const char* name) {
        T* child = dialog.findChild<T*>(name);
        // An ASSERT cannot stand in a function that returns a value, so a missing child is
        // reported by name and null is passed on.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    TFUnitSel dialog;
    ScriptedDialogs dialogs;
};

TEST_F(UnitSelectionTest, ListsTheUnitsInCodeOrderUntranslated) {
    auto* flow = Child<QComboBox>("diaFlowUnit");
    auto* pressure = Child<QComboBox>("diaPressureUnit");
    ASSERT_EQ(flow->count(), 9);
    ASSERT_EQ(pressure->count(), 11);
    EXPECT_EQ(flow->itemText(7).toStdString(), "gal/min");
    EXPECT_EQ(pressure->itemText(10).toStdString(), "mmHg");
    EXPECT_FALSE(flow->isEditable());
    EXPECT_TRUE(Child<QPushButton>("BitBtn2")->isDefault());
    EXPECT_EQ(dialog.size(), QSize(375, 240));
}

TEST_F(UnitSelectionTest, ListsTheSymbolsShownElsewhereButGallonsPerMinute) {
    auto* flow = Child<QComboBox>("diaFlowUnit");
    auto* pressure = Child<QComboBox>("diaPressureUnit");
    for (FlowUnit unit = 0; unit < kFlowUnitCount; ++unit) {
        // Code 7 is the one flow unit whose text here differs from its symbol elsewhere; the index
        // has to equal the code for the comparison to hold.
        const Text shown = unit == 7 ? Text(u"gal/min") : FlowUnitName({0, unit});
        EXPECT_EQ(flow->itemText(unit).toStdU16String(), shown) << unit;
    }
    for (PressureUnit unit = 0; unit < kPressureUnitCount; ++unit)
        EXPECT_EQ(pressure->itemText(unit).toStdU16String(), PressureUnitName({0, unit})) << unit;
}

TEST_F(UnitSelectionTest, ShowsTheCurrentUnitsAndTheLookedUpCaptions) {
    // Set before the dialog opens, because the lists take up the codes by the time it is shown.
    dialog.flowUnit = 4;
    dialog.pressureUnit = 9;
    int shownFlow = -1;
    int shownPressure = -1;
    dialogs.modals.push_back([&](QDialog& shown) {
        shownFlow = shown.findChild<QComboBox*>("diaFlowUnit")->currentIndex();
        shownPressure = shown.findChild<QComboBox*>("diaPressureUnit")->currentIndex();
        return false;
    });
    EXPECT_FALSE(dialogs.RunModal(dialog));
    EXPECT_EQ(shownFlow, 4);
    EXPECT_EQ(shownPressure, 9);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Unit selection");
    EXPECT_EQ(Child<QLabel>("diaPressUnitCapt")->text().toStdString(), "Pressure");
    EXPECT_EQ(Child<QLabel>("diaFlowUnitCapt")->text().toStdString(), "Flow");
    EXPECT_EQ(Child<QPushButton>("BitBtn2")->text().toStdString(), "OK");
}

TEST_F(UnitSelectionTest, TakesTheChosenIndicesAsTheCodes) {
    dialog.flowUnit = 1;
    dialog.pressureUnit = 2;
    dialogs.modals.push_back([](QDialog& shown) {
        shown.findChild<QComboBox*>("diaFlowUnit")->setCurrentIndex(7);
        shown.findChild<QComboBox*>("diaPressureUnit")->setCurrentIndex(0);
        return true;
    });
    EXPECT_TRUE(dialogs.RunModal(dialog));
    // Both codes differ from those set above, so they must come from the lists.
    EXPECT_EQ(dialog.flowUnit, 7);
    EXPECT_EQ(dialog.pressureUnit, 0);
}

TEST_F(UnitSelectionTest, CancelAndOkButtonsCloseWithTheirResults) {
    dialog.show();
    Child<QPushButton>("Cancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The first click closed the dialog, so it is shown again for the second button.
    dialog.show();
    Child<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(UnitSelectionTest, EachListIsTiedToItsLabel) {
    EXPECT_EQ(Child<QLabel>("diaFlowUnitCapt")->buddy(), Child<QComboBox>("diaFlowUnit"));
    EXPECT_EQ(Child<QLabel>("diaPressUnitCapt")->buddy(), Child<QComboBox>("diaPressureUnit"));
}

} // namespace
} // namespace tarvio::gui
