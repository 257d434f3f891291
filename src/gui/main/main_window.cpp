#include "gui/main/main_window.h"

namespace tarvio::gui {

TMainF::TMainF(QWidget* parent) : QMainWindow(parent) {
    setObjectName("TMainF");
    setWindowTitle("Tarvio User Software - New project");
    resize(900, 640);
}

} // namespace tarvio::gui
