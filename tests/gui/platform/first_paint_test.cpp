#include "gui/platform/first_paint.h"
#include "support/qt_application.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

// A label that counts its paints.
class CountingLabel : public QLabel {
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        QLabel::paintEvent(event);
    }
};

// A window covered whole by an opaque label, as the program's windows are by their controls.
class CountingWindow : public QMainWindow {
public:
    CountingWindow() : label(new CountingLabel("covered", this)) {
        label->setAutoFillBackground(true);
        setCentralWidget(label);
        resize(300, 200);
    }
    CountingLabel* label;
};

// A loop that ends only on a timeout ends with this status instead.
constexpr int kTimedOut = 7;

TEST(QuitAfterFirstPaint, EndsTheLoopWithStatusZeroOncePaintedAndLeavesTheWindowOpen) {
    tarvio::test::EnsureApplication();
    CountingWindow window;
    const QuitAfterFirstPaint quit(window);
    QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(kTimedOut); });
    window.show();
    EXPECT_FALSE(quit.Done());
    EXPECT_EQ(window.label->paints, 0);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(quit.Done());
    // Painted, not closed: closing is where the program would save its settings.
    EXPECT_GE(window.label->paints, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(QuitAfterFirstPaint, OnlyItsWindowsPaintCountsAndTheDialogLoopThatHeldItEnds) {
    tarvio::test::EnsureApplication();
    CountingWindow window;
    QDialog other;
    other.resize(100, 100);
    other.show();
    QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(kTimedOut); });
    // Another window painted first does not end anything.
    QEventLoop untilOtherPainted;
    QTimer::singleShot(200, &untilOtherPainted, &QEventLoop::quit);
    const QuitAfterFirstPaint quit(window);
    untilOtherPainted.exec();
    EXPECT_FALSE(quit.Done());
    window.show();
    QDialog modal(&window);
    EXPECT_EQ(modal.exec(), QDialog::Rejected);
    EXPECT_TRUE(quit.Done());
    EXPECT_GE(window.label->paints, 1);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace tarvio::gui::test
