/*
 * Routes the two Help menu actions and the F1 key to the guide and the About box. The guide's
 * action and F1 both end in OpenGuide, which checks that the file exists and hands it to opener_,
 * by default ShowGuideWindow. That makes one guide window on first use, keeps it in guide_ and
 * moves it in front of whichever window asked.
 */
#include "gui/main/help_commands.h"

#include "core/common/program_folder.h"
#include "core/common/text.h"
#include "core/lang/translate.h"
#include "gui/main/about_dialog.h"
#include "gui/main/guide_window.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <system_error>

namespace tarvio::gui {

HelpCommands::HelpCommands(Dialogs& dialogs, QWidget& mainWindow, QAction& userGuide,
                           QAction& about)
    : QObject(&mainWindow), dialogs_(dialogs), main_(mainWindow),
      opener_([this](const std::filesystem::path& guide, QWidget* over) {
          ShowGuideWindow(guide, over);
      }) {
    setObjectName("helpCommands");
    connect(&userGuide, &QAction::triggered, this,
            Guarded(dialogs_, &main_, [this] { OpenGuide(&main_); }));
    connect(&about, &QAction::triggered, this, Guarded(dialogs_, &main_, [this] { ShowAbout(); }));
    // Installed on the application, the filter sees the events of every window, dialogs included,
    // so eventFilter turns away all but key presses first.
    qApp->installEventFilter(this);
}

std::filesystem::path HelpCommands::GuideFile() {
    return ProgramFile(u"help/index.html");
}

void HelpCommands::OpenGuide(QWidget* over) {
    const std::filesystem::path guide = GuideFile();
    std::error_code error;
    // The error_code overload does not throw: a path that cannot be examined counts as not
    // installed and gets the message too.
    if (!std::filesystem::is_regular_file(guide, error)) {
        dialogs_.Message(over,
                         Translate(u"The user guide is not installed") + u"\n" + FromPath(guide),
                         Translate(u"User guide"));
        return;
    }
    opener_(guide, over);
}

void HelpCommands::ShowAbout() {
    TAboutF about(&main_);
    dialogs_.RunModal(about);
}

// Qt hands a key press to the native window object before the widget, so objects that are not
// widgets are skipped. Returning true ends the event there; otherwise an unhandled F1 would climb
// to the parent widgets and open the guide again for each.
bool HelpCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // An open menu keeps its keys; the Help menu's own item answers F1 there.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier ||
        QApplication::activePopupWidget() != nullptr)
        return false;
    RunGuarded(dialogs_, &main_,
               [this, over = static_cast<QWidget*>(watched)->window()] { OpenGuide(over); });
    return true;
}

void HelpCommands::ShowGuideWindow(const std::filesystem::path& guide, QWidget* over) {
    if (guide_ == nullptr)
        guide_ = new TGuideF(&main_);
    // This comes before StandOver because a widget has no windowHandle until its native window is
    // made, which showing it does.
    guide_->ShowGuide(guide);
    // A modal window shuts out every window but those that stand over it: the guide asked for
    // there stands over it until it closes, then over the main window again, as it was made.
    auto* const modal = over != nullptr && over->isModal() ? qobject_cast<QDialog*>(over) : nullptr;
    // A modal window that is not a QDialog has no finished signal to undo the change on, so it is
    // treated like the main window.
    StandOver(modal != nullptr ? *modal : main_);
    if (modal != nullptr)
        connect(
            modal, &QDialog::finished, guide_,
            [this] {
                StandOver(main_);
                guide_->raise();
            },
            Qt::SingleShotConnection);
}

void HelpCommands::StandOver(QWidget& window) {
    QWindow* const guide = guide_->windowHandle();
    if (guide != nullptr && window.windowHandle() != nullptr)
        guide->setTransientParent(window.windowHandle());
}

} // namespace tarvio::gui
