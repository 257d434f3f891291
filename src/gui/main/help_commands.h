#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

class QAction;
class QWidget;

namespace tarvio::gui {

class Dialogs;
class TGuideF;

// The Help menu's commands: Help > User guide and F1, in any of the program's windows, open the
// user guide installed in the program folder over the window they were asked in; Help > About
// shows the About box.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    // Shows the guide's file over the window given.
    using Opener = std::function<void(const std::filesystem::path& guide, QWidget* over)>;

    HelpCommands(Dialogs& dialogs, QWidget& mainWindow, QAction& userGuide, QAction& about);

    // help/index.html in the program folder.
    static std::filesystem::path GuideFile();
    // The guide over the window given; a guide that is not there says so, naming its file.
    void OpenGuide(QWidget* over);
    void ShowAbout();
    // Replaces the guide's window, for tests.
    void UseOpener(Opener opener) { opener_ = std::move(opener); }

protected:
    // F1 pressed in any window of the program.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The guide's window, made on first use, shown over the window given so that a modal window
    // does not keep the reader out of it.
    void ShowGuideWindow(const std::filesystem::path& guide, QWidget* over);
    // The guide's window kept in front of the window given.
    void StandOver(QWidget& window);

    Dialogs& dialogs_;
    QWidget& main_;
    Opener opener_;
    TGuideF* guide_ = nullptr;
};

} // namespace tarvio::gui
