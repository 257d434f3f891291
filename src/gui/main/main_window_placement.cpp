// The main window's first size and place on the screen it opens on.
#include "gui/main/main_window.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace tarvio::gui {

namespace {

ScreenRect FromQRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

FrameExtents ExtentsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void TMainF::PlaceOnScreen(const FrameExtents& frame) {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const ScreenSize wanted{898, 701 + menuBar()->sizeHint().height()};
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    const ScreenRect client = FirstWindowGeometry(wanted, {least.width(), least.height()}, frame,
                                                  FromQRect(screen->availableGeometry()));
    setGeometry(client.left, client.top, client.width, client.height);
}

void TMainF::FitFrameOnScreen() {
    if (!isVisible() || frameGeometry() == geometry())
        return;
    framePlaced_ = true;
    const FrameExtents frame = ExtentsOf(*this);
    const FrameExtents& assumed = kAssumedFrame;
    if (frame.left != assumed.left || frame.top != assumed.top || frame.right != assumed.right ||
        frame.bottom != assumed.bottom)
        PlaceOnScreen(frame);
}

} // namespace tarvio::gui
