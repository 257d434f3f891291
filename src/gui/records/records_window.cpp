#include "gui/records/records_window.h"

namespace tarvio::gui {

TRecordsF::TRecordsF(QWidget* parent) : QDialog(parent) {
    setObjectName("RecordsF");
    setModal(true);
}

} // namespace tarvio::gui
