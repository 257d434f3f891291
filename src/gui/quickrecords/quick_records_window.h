#pragma once

#include <QDialog>

namespace tarvio::gui {

// The quick records window with its table and chart, shown modally; it lives for the whole run.
class TformQuickRecords : public QDialog {
    Q_OBJECT

public:
    explicit TformQuickRecords(QWidget* parent = nullptr);
};

} // namespace tarvio::gui
