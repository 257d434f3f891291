#include "gui/quickrecords/quick_records_window.h"

namespace tarvio::gui {

TformQuickRecords::TformQuickRecords(QWidget* parent) : QDialog(parent) {
    setObjectName("formQuickRecords");
    setModal(true);
}

} // namespace tarvio::gui
