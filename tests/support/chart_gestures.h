#pragma once

#include "core/output/axis_steps.h"
#include "gui/platform/chart.h"
#include "support/axis_ticks.h"

#include <QChart>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValueAxis>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tarvio::test {

// A right-click in the middle of the chart as the user gives it: a zoom-out to half.
inline void RightClick(gui::Chart& chart) {
    QWidget* viewport = chart.viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    const QPointF global = viewport->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

// The point of the chart's viewport where a value is drawn.
inline QPoint PixelOf(const gui::Chart& chart, const QPointF& value) {
    const QPointF inChart = chart.chart()->mapToPosition(value);
    return chart.mapFromScene(chart.chart()->mapToScene(inChart));
}

// A mouse event on the chart's viewport, as the user gives it.
inline void SendMouse(gui::Chart& chart, QEvent::Type type, const QPoint& at,
                      Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* viewport = chart.viewport();
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, held,
                      modifiers);
    QCoreApplication::sendEvent(viewport, &event);
}

// A drag with the left button from one point of the viewport to another, in a few moves.
inline void Drag(gui::Chart& chart, const QPoint& from, const QPoint& to,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    SendMouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    for (int step = 1; step <= 4; ++step)
        SendMouse(chart, QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton,
                  Qt::LeftButton, modifiers);
    SendMouse(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

// The pointer moved over the viewport with no button held.
inline void Hover(gui::Chart& chart, const QPoint& at) {
    SendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// Notches of the wheel at a point of the viewport, away from the user (up) when above 0.
inline void Wheel(gui::Chart& chart, const QPoint& at, int notches) {
    QWidget* viewport = chart.viewport();
    QWheelEvent event(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(viewport, &event);
}

// A key pressed while the chart has the focus.
inline void Press(gui::Chart& chart, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &event);
}

inline QValueAxis& LeftAxisOf(const gui::Chart& chart) {
    return *qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).front());
}

inline QValueAxis& BottomAxisOf(const gui::Chart& chart) {
    return *qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Horizontal).front());
}

// The ticks of both axes of a shown chart as they stand: the left axis at the step of its
// bounds, the bottom one no denser than its labels allow.
inline testing::AssertionResult FewTicks(const gui::Chart& chart) {
    const QValueAxis& left = LeftAxisOf(chart);
    const auto step = ValueAxisStep(chart.LeftAxis());
    if (!step || left.tickInterval() != *step)
        return testing::AssertionFailure()
               << "left step " << left.tickInterval() << " over " << chart.LeftAxis().minimum
               << " to " << chart.LeftAxis().maximum;
    const double leftTicks = TickCount(chart.LeftAxis(), left.tickInterval());
    const double bottomTicks = TickCount(chart.BottomAxis(), chart.BottomIncrement());
    const double width = chart.chart()->plotArea().width();
    if (leftTicks > kMostValueTicks || bottomTicks > width / kLeastLabelPixels + 1)
        return testing::AssertionFailure() << leftTicks << " left ticks, " << bottomTicks
                                           << " bottom ticks over " << width << " pixels";
    return testing::AssertionSuccess();
}

// On a shown chart: 20 right-clicks, Zoom 100%, 60 presses of Zoom Out, Zoom 100% again, each
// through the window's own commands. The ticks stay few after every one, and Zoom 100% brings
// back the axes as they were.
inline void ZoomFarOutAndBack(gui::Chart& chart, const std::function<void()>& zoomOut,
                              const std::function<void()>& zoom100) {
    const AxisBounds left = chart.LeftAxis();
    const AxisBounds bottom = chart.BottomAxis();
    const double leftStep = LeftAxisOf(chart).tickInterval();
    const double bottomStep = chart.BottomIncrement();
    ASSERT_TRUE(FewTicks(chart));
    const struct {
        const char* name;
        int times;
        std::function<void()> once;
    } gestures[] = {{"right-click", 20, [&chart] { RightClick(chart); }},
                    {"Zoom Out", 60, zoomOut}};
    for (const auto& gesture : gestures) {
        for (int time = 1; time <= gesture.times; ++time) {
            gesture.once();
            ASSERT_TRUE(FewTicks(chart)) << gesture.name << " " << time;
        }
        EXPECT_GT(chart.LeftAxis().maximum - chart.LeftAxis().minimum,
                  1000 * (left.maximum - left.minimum))
            << gesture.name;
        zoom100();
        const std::string back = std::string("Zoom 100% after ") + gesture.name;
        EXPECT_NEAR(chart.LeftAxis().minimum, left.minimum, 1e-6) << back;
        EXPECT_NEAR(chart.LeftAxis().maximum, left.maximum, 1e-6) << back;
        EXPECT_NEAR(chart.BottomAxis().minimum, bottom.minimum, 1e-6) << back;
        EXPECT_NEAR(chart.BottomAxis().maximum, bottom.maximum, 1e-6) << back;
        EXPECT_EQ(LeftAxisOf(chart).tickInterval(), leftStep) << back;
        EXPECT_EQ(chart.BottomIncrement(), bottomStep) << back;
    }
}

} // namespace tarvio::test
