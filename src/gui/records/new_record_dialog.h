#pragma once

#include <QDialog>

namespace tarvio::gui {

// The new record dialog, shown modally when a recording is prepared; it lives for the whole run.
class TNewRecordF : public QDialog {
    Q_OBJECT

public:
    explicit TNewRecordF(QWidget* parent = nullptr);
};

} // namespace tarvio::gui
