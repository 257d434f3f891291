/*
 * Checks the language dialog: its layout, the language it marks as current, and what it returns
 * for Ok and Cancel. Each test hands Choose an act that inspects or clicks the shown dialog and
 * ends it with true for Ok or false for Cancel. Choose queues the act in the scripted dialogs and
 * then runs ChooseLanguage, whose result the test compares. Language 2 is current at the start of
 * each test.
 */
#include "core/lang/message_catalogue.h"
#include "gui/lang/language_dialog.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

// The shipped index: English, Deutsch, Čeština, Polski, Français.
class LanguageDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tarvio::test::EnsureApplication(); }
    void SetUp() override { LoadLanguageIndex(); }

    // Runs the dialog; the user's act sees it shown, and what it reads is kept.
    std::optional<int> Choose(std::function<bool(QDialog&)> act) {
        // The act must be queued first, because ChooseLanguage returns only after the dialog has
        // ended.
        dialogs.modals.push_back(std::move(act));
        return ChooseLanguage(dialogs, nullptr);
    }

    // Members are built in the order declared, so the program folder is set before the catalogue,
    // and both before SetUp loads the index.
    tarvio::test::ScopedProgramFolder folder_{tarvio::test::BuiltProgramFolder() / ""};
    tarvio::test::ScopedMessageCatalogue catalogue_{2};
    ScriptedDialogs dialogs;
};

TEST_F(LanguageDialogTest, LaysOutOneRowPerLanguageAndTheButtonsBelow) {
    Choose([](QDialog& shown) {
        EXPECT_EQ(shown.size(), QSize(200, 190));
        EXPECT_EQ(shown.windowTitle().toStdString(), "Language");
        const char* names[] = {"English", "Deutsch", "Čeština", "Polski", "Français"};
        const int charsets[] = {1, 1, 238, 238, 1};
        for (int i = 0; i < 5; ++i) {
            auto* radio = shown.findChild<QRadioButton*>(QStringLiteral("radioLanguage%1").arg(i));
            auto* label = shown.findChild<QLabel*>(QStringLiteral("labelLanguage%1").arg(i));
            // Rows are 20 apart and start at 8, so the fifth stands at 88 and the buttons at 120
            // lie below it.
            EXPECT_EQ(radio->geometry().topLeft(), QPoint(8, 20 * i + 8));
            EXPECT_EQ(label->geometry().topLeft(), QPoint(28, 20 * i + 8));
            EXPECT_EQ(label->text().toStdString(), names[i]);
            EXPECT_EQ(label->property("charset").toInt(), charsets[i]);
            EXPECT_EQ(label->buddy(), radio);
            // The language's name stands in a separate label, so the radio button must take its
            // accessible name from there for a screen reader to announce it.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(radio)->text(QAccessible::Name),
                      label->text());
            EXPECT_EQ(radio->isChecked(), i == 2);
        }
        auto* ok = shown.findChild<QPushButton*>("buttonOk");
        auto* cancel = shown.findChild<QPushButton*>("buttonCancel");
        EXPECT_EQ(ok->text().toStdString(), "Ok");
        EXPECT_EQ(cancel->text().toStdString(), "Cancel");
        EXPECT_EQ(ok->geometry().topLeft(), QPoint(8, 120));
        // Cancel's place follows from Ok's width: the left margin of 8, the button, and a gap of
        // 8.
        EXPECT_EQ(cancel->geometry().topLeft(), QPoint(ok->width() + 16, 120));
        // The same value as the label of language 2, the current one.
        EXPECT_EQ(ok->property("charset").toInt(), 238);
        return false;
    });
    // The checks above run inside the act, so without this one a dialog that never opened would
    // pass.
    ASSERT_EQ(dialogs.CallsOf(ScriptedDialogs::Kind::Modal).size(), 1u);
}

TEST_F(LanguageDialogTest, OkGivesTheCheckedLanguageAndChangesNothingItself) {
    const auto chosen = Choose([](QDialog& shown) {
        // Radio buttons exclude each other, so this click also unchecks language 2.
        shown.findChild<QRadioButton*>("radioLanguage4")->click();
        EXPECT_FALSE(shown.findChild<QRadioButton*>("radioLanguage2")->isChecked());
        return true;
    });
    EXPECT_EQ(chosen, 4);
    // The choice is only returned; making it current is left to the caller.
    EXPECT_EQ(CurrentLanguage(), 2);
}

TEST_F(LanguageDialogTest, CancelGivesNothing) {
    // A language is clicked first, to show that Cancel drops a choice already made.
    EXPECT_EQ(Choose([](QDialog& shown) {
                  shown.findChild<QRadioButton*>("radioLanguage1")->click();
                  return false;
              }),
              std::nullopt);
}

TEST_F(LanguageDialogTest, OkWithNoLanguageCheckedKeepsTheCurrentOne) {
    SetCurrentLanguage(7); // not in the index: no button is checked
    const auto chosen = Choose([](QDialog& shown) {
        for (auto* radio : shown.findChildren<QRadioButton*>())
            EXPECT_FALSE(radio->isChecked());
        return true;
    });
    // With nothing checked, Ok returns the current number, even one without a button, and not an
    // empty result.
    EXPECT_EQ(chosen, 7);
}

} // namespace
} // namespace tarvio::gui
