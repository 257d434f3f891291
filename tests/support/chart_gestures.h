#pragma once

#include "core/records/axis_steps.h"
#include "gui/platform/chart.h"
#include "support/axis_ticks.h"

#include <QChart>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QValueAxis>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace tarvio::test {

// A right-click in the middle of the chart as the user gives it; Qt's rubber band turns it
// into a zoom-out by two.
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
