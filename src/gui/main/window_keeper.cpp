/*
 * Places a window as it is shown, records its client rectangle as it is hidden, and corrects the
 * placement once its real frame can be measured. The event filter drives this: a show leads to
 * Place, a hide to Keep, and a later move, resize or activation may lead to one more Place. Keep
 * writes the optional rectangle that Place reads; while it is empty, the wanted size is used.
 */
#include "gui/main/window_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarvio::gui {

namespace {

ScreenRect FromQRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

FrameExtents ExtentsOf(const QWidget& window) {
    // QRect's right and bottom lie one pixel inside the true edge, but the differences cancel
    // that: a frame from 100 and a client from 104 give 4.
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The screen a kept place is on, else the window's own.
const QScreen* ScreenOf(const QWidget& window, const std::optional<ScreenRect>& kept) {
    if (kept) {
        // The centre decides for a place across two screens: left 100 and width 800 test x = 500.
        const QPoint centre(kept->left + kept->width / 2, kept->top + kept->height / 2);
        if (const QScreen* screen = QGuiApplication::screenAt(centre))
            return screen;
    }
    return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

WindowKeeper::WindowKeeper(QWidget& window, ScreenSize wanted, std::optional<ScreenRect>& kept)
    : QObject(&window), window_(window), wanted_(wanted), kept_(kept) {
    window.installEventFilter(this);
}

void WindowKeeper::Place() {
    const QScreen* screen = ScreenOf(window_, kept_);
    if (screen == nullptr)
        return;
    const ScreenRect available = FromQRect(screen->availableGeometry());
    const QSize least = window_.minimumSizeHint().expandedTo(window_.minimumSize());
    const ScreenSize minimum{least.width(), least.height()};
    const ScreenRect client = kept_ ? KeptWindowGeometry(*kept_, minimum, frame_, available)
                                    : FirstWindowGeometry(wanted_, minimum, frame_, available);
    window_.setGeometry(client.left, client.top, client.width, client.height);
}

void WindowKeeper::Keep() {
    // A maximised or full-screen window gives its normal geometry, so the screen-filling size is
    // not kept.
    const QRect place = window_.isMaximized() || window_.isFullScreen() ? window_.normalGeometry()
                                                                        : window_.geometry();
    // An invalid rectangle leaves the earlier place as it was.
    if (place.isValid())
        kept_ = FromQRect(place);
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Spontaneous events come from the window system, such as restoring a minimised window,
        // and must not move it.
        if (!event->spontaneous())
            Place();
        break;
    case QEvent::Hide:
        if (!event->spontaneous())
            Keep();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // Set before the window moves again, so that this is done once.
        if (!framed_ && window_.isVisible() && window_.frameGeometry() != window_.geometry()) {
            framed_ = true;
            const FrameExtents real = ExtentsOf(window_);
            if (real != frame_) {
                frame_ = real;
                Place();
            }
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace tarvio::gui
