#pragma once

#include "core/main/window_placement.h"

#include <QWidget>
#include <filesystem>
#include <optional>

class QAction;
class QTextBrowser;

namespace tarvio::gui {

// The user guide in a window of its own beside the program's windows: the installed HTML pages
// drawn by Qt's own text browser, so that the guide needs no browser on the desktop and no
// network, with Back, Forward and Contents. A link that leads out of the guide opens in the
// desktop's browser.
class TGuideF : public QWidget {
public:
    explicit TGuideF(QWidget* parent);

    // The guide's page shown, and the window in front, its texts in the language shown. The page
    // shown before stays where the reader left it when it is the same file.
    void ShowGuide(const std::filesystem::path& file);

private:
    QTextBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* contents_ = nullptr;
    // Kept for the run: the settings file has no place of its own for the guide.
    std::optional<ScreenRect> place_;
};

} // namespace tarvio::gui
