#include "gui/platform/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tarvio::gui {

QuitAfterFirstPaint::QuitAfterFirstPaint(QWidget& window) : window_(window) {
    // Any control of the window may be the first painted: opaque children can cover the window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitAfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (painted_ || event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &window_)
        return false;
    painted_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued: the whole window is painted and flushed to the screen in the call that sent this
    // paint. An exit, not a quit: a quit would close the window, which saves the settings.
    QMetaObject::invokeMethod(
        this,
        [this] {
            done_ = true;
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace tarvio::gui
