#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace tarvio::gui {

// Ends the program with status 0 once its window has been painted for the first time and the
// picture handed to the window system, without closing the window (nothing is saved): a start-up
// measured from outside as a whole process. The event loop running then ends; Done tells the
// program not to start its own loop after a nested one ended so.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget& window);

    bool Done() const { return done_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool painted_ = false;
    bool done_ = false;
};

} // namespace tarvio::gui
