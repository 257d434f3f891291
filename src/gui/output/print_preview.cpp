/*
 * Sets up a modal dialog under a fixed object name.
 */
#include "gui/output/print_preview.h"

namespace tarvio::gui {

TTiskF::TTiskF(QWidget* parent) : QDialog(parent) {
    setObjectName("TiskF");
    setModal(true);
}

} // namespace tarvio::gui
