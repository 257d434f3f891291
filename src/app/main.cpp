// tarvio: the desktop program of Tarvio User Software.
#include "gui/main/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tarvio::gui::TMainF mainWindow;
    mainWindow.show();
    return application.exec();
}
