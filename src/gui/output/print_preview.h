#pragma once

#include <QDialog>

namespace tarvio::gui {

// The print preview of reports and tables, shown modally; it lives for the whole run.
class TTiskF : public QDialog {
    Q_OBJECT

public:
    explicit TTiskF(QWidget* parent = nullptr);
};

} // namespace tarvio::gui
