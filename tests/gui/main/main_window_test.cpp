/*
 * Constructs the main window on a real QApplication, shows it without calling Start(), and checks
 * the title it already carries.
 */
#include "gui/main/main_window.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, StartsWithTheNewProjectTitle) {
    int argc = 1;
    char name[] = "tarvio";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    tarvio::gui::TMainF window;
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), "Tarvio User Software - New project");
    window.close();
}

} // namespace
