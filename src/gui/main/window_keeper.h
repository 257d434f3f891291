#pragma once

#include "core/main/window_placement.h"
#include "core/settings/settings.h"

#include <QObject>
#include <optional>

class QWidget;

namespace tarvio::gui {

// Keeps a window on the screen and its place between runs. Each time the window is shown it is
// placed where it was last, or the first time at the size it wants, centred, always within the
// available area of its screen; once the window manager has framed it, it is placed again by
// its real frame when that is not the one assumed. Each time it is hidden its place is kept.
class WindowKeeper : public QObject {
public:
    // Assumed until the window manager tells its own.
    static constexpr FrameExtents kAssumedFrame = kUsualFrame;

    // The place is kept in the settings field given, which must outlive the keeper.
    WindowKeeper(QWidget& window, ScreenSize wanted, std::optional<ScreenRect>& kept);

    // Places the window now, by the frame known.
    void Place();
    // Keeps the window's place now: its client area, as it is when not maximised.
    void Keep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    ScreenSize wanted_;
    std::optional<ScreenRect>& kept_;
    FrameExtents frame_ = kAssumedFrame;
    bool framed_ = false;
};

} // namespace tarvio::gui
