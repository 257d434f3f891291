#pragma once

#include <QDialog>

namespace tarvio::gui {

// Help > About: the program's name and version, the version of Qt it runs on, its copyright and
// its licence, the one the package declares, in the language shown.
class TAboutF : public QDialog {
public:
    explicit TAboutF(QWidget* parent);
};

} // namespace tarvio::gui
