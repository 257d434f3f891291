#include "gui/records/new_record_dialog.h"

namespace tarvio::gui {

TNewRecordF::TNewRecordF(QWidget* parent) : QDialog(parent) {
    setObjectName("NewRecordF");
    setModal(true);
}

} // namespace tarvio::gui
