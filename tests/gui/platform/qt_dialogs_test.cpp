/*
 * Lets real Qt dialogs come up and answers them from inside their own modal loop. A zero timer is
 * set before the blocking call; once the dialog's loop runs, the timer finds the dialog as the
 * active modal widget, notes what it shows and closes it by a key, a click or a reject. The notes
 * go into locals of the caller, which are still alive because the call returns only after the
 * dialog has closed. Captions are English unless a test loads another language.
 */
#include "core/lang/message_catalogue.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/qt_text.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tarvio::gui {
namespace {

using Answer = Dialogs::Answer;

// The message box as it came up: its default button's caption and every caption, before the
// user's act closes it.
struct ShownBox {
    // Stays empty if the box has no default button.
    QString defaultButton;
    QStringList buttons;
};

// Runs a question and acts on its box as the user would, once the box is up.
template <class Ask>
auto Answered(Ask ask, const std::function<void(QMessageBox&)>& act, ShownBox& shown) {
    // Has to be set before ask() runs, because ask() blocks until the box is closed and nothing
    // after it could act on the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The captions are copied before act, since the box may be gone once act has closed it.
        shown.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        act(*box);
    });
    return ask();
}

void Press(QMessageBox& box, int key) {
    // Sends the press and then the release, as a real key stroke does. sendEvent delivers straight
    // to the box, so the result does not depend on which window has the keyboard focus.
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }
}

class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { tarvio::test::EnsureApplication(); }
    QtDialogs dialogs;
    tarvio::test::ScopedMessageCatalogue catalogue{0};
};

TEST_F(QtDialogsTest, EscAndTheCloseBoxCancelTheQuestionThatOffersCancel) {
    // Two ways to leave without choosing a button; both must give Cancel and not No, or a caller
    // would go on without saving.
    const std::function<void(QMessageBox&)> acts[] = {
        [](QMessageBox& box) { Press(box, Qt::Key_Escape); },
        [](QMessageBox& box) { box.close(); },
    };
    for (const auto& act : acts) {
        ShownBox shown;
        const Answer answer = Answered(
            [&] { return dialogs.AskOrCancel(nullptr, u"Save now?", u"Project"); }, act, shown);
        EXPECT_EQ(answer, Answer::Cancel);
        EXPECT_EQ(shown.defaultButton, "Yes");
        EXPECT_EQ(shown.buttons.size(), 3);
    }
}

TEST_F(QtDialogsTest, EnterAnswersTheDefaultButton) {
    struct Case {
        Answer defaultAnswer;
        bool yes;
    };
    // Enter takes whichever button is the default, so the same key gives true with Yes as default
    // and false with No.
    for (const Case c : {Case{Answer::Yes, true}, Case{Answer::No, false}}) {
        ShownBox shown;
        const bool yes = Answered(
            [&] {
                return dialogs.Ask(nullptr, u"Do you agree?", u"Deleting branch", c.defaultAnswer);
            },
            [](QMessageBox& box) { Press(box, Qt::Key_Return); }, shown);
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(shown.defaultButton, c.yes ? "Yes" : "No");
    }
}

// The folder a file dialog showed first and the name it offered, before it is cancelled.
struct ShownFileDialog {
    QString folder;
    QStringList offered;
};

// Works as Answered does, but for file dialogs: it notes the folder and the offered files, then
// rejects the dialog, so show() comes back as if the user had cancelled.
ShownFileDialog FirstShown(const std::function<void()>& show) {
    ShownFileDialog shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The cast finds Qt's own file dialog; a native one would not be a widget that can be read
        // here.
        ASSERT_NE(dialog, nullptr);
        shown.folder = dialog->directory().absolutePath();
        shown.offered = dialog->selectedFiles();
        dialog->reject();
    });
    show();
    return shown;
}

TEST_F(QtDialogsTest, TheFileDialogsStartAtTheFolderOrFileGiven) {
    const tarvio::test::ScratchFolder scratch;
    const auto file = scratch / "school.proj";
    tarvio::test::WriteBytes(file, "");
    const QString folder = QString::fromStdString(scratch.Path().string());
    // Captions and patterns alternate, parted by bars: two filters here.
    const Text filter = u"Project files|*.proj|All Files|*.*";

    const ShownFileDialog opened =
        FirstShown([&] { dialogs.OpenFileName(nullptr, filter, FromPath(scratch.Path())); });
    EXPECT_EQ(opened.folder, folder);
    const ShownFileDialog saved =
        FirstShown([&] { dialogs.SaveFileName(nullptr, filter, u"proj", FromPath(file)); });
    EXPECT_EQ(saved.folder, folder);
    EXPECT_EQ(saved.offered, QStringList{QString::fromStdString(file.string())});
    // With no start given, the test asks only that the dialog does not open in the process's
    // current folder.
    const ShownFileDialog first = FirstShown([&] { dialogs.OpenFileName(nullptr, filter); });
    EXPECT_NE(first.folder, QDir::currentPath());
}

TEST_F(QtDialogsTest, TheButtonsCarryTheirLookedUpCaptions) {
    // A copy of the languages, so the lookup's to-do files stay out of the built folder.
    const tarvio::test::ScratchFolder scratch;
    std::filesystem::copy(tarvio::test::BuiltProgramFolder() / "language", scratch / "language");
    const tarvio::test::ScopedProgramFolder languages(scratch.Path() / "");
    // The index comes first, then the choice of language, then the table, which is loaded for the
    // language chosen at that moment.
    LoadLanguageIndex();
    SetCurrentLanguage(1);
    LoadTranslationTable();
    ShownBox shown;
    const Answer answer =
        Answered([&] { return dialogs.AskOrCancel(nullptr, u"?", u"Projekt"); },
                 [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, shown);
    EXPECT_EQ(answer, Answer::No);
    // Sorted so that the comparison does not depend on the order in which the box lists its
    // buttons.
    shown.buttons.sort();
    EXPECT_EQ(shown.buttons, QStringList({"Abbrechen", "Ja", "Nein"}));
}

} // namespace
} // namespace tarvio::gui
