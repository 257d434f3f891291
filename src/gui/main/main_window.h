#pragma once

#include <QMainWindow>

namespace tarvio::gui {

// The main window of the program: the open project with its tree and property pages.
class TMainF : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainF(QWidget* parent = nullptr);
};

} // namespace tarvio::gui
