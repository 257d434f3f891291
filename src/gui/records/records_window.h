#pragma once

#include <QDialog>

namespace tarvio::gui {

// The records window with its table and charts, shown modally; it lives for the whole run.
class TRecordsF : public QDialog {
    Q_OBJECT

public:
    explicit TRecordsF(QWidget* parent = nullptr);
};

} // namespace tarvio::gui
