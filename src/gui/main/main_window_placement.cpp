/*
 * Sizes and centres the main window in two passes. PlaceOnScreen works from border widths it is
 * given; FitFrameOnScreen later measures the real ones and, if they differ, calls PlaceOnScreen
 * again. The caller's placed flag is the only state kept between calls.
 */
#include "gui/main/main_window_placement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace tarvio::gui {

namespace {

ScreenRect FromQRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

FrameExtents ExtentsOf(const QWidget& window) {
    // QRect's right and bottom lie one short of the true edge on both rectangles, so the
    // differences are exact: a frame right of 907 and a client right of 899 give 8.
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

void PlaceOnScreen(QMainWindow& window, const FrameExtents& frame) {
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const ScreenSize wanted{898, 701 + window.menuBar()->sizeHint().height()};
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const ScreenRect client = FirstWindowGeometry(wanted, {least.width(), least.height()}, frame,
                                                  FromQRect(screen->availableGeometry()));
    window.setGeometry(client.left, client.top, client.width, client.height);
}

void FitFrameOnScreen(QMainWindow& window, const FrameExtents& assumed, bool& placed) {
    // Equal rectangles mean no borders yet, so placed stays false and a later call can try again.
    if (placed || !window.isVisible() || window.frameGeometry() == window.geometry())
        return;
    placed = true;
    const FrameExtents frame = ExtentsOf(window);
    if (frame.left != assumed.left || frame.top != assumed.top || frame.right != assumed.right ||
        frame.bottom != assumed.bottom)
        PlaceOnScreen(window, frame);
}

} // namespace tarvio::gui
