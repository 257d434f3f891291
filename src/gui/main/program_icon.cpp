#include "gui/main/program_icon.h"

#include <QSize>
#include <QString>

// A resource of a static library is linked in only when something names it.
static void InitProgramIconResource() {
    Q_INIT_RESOURCE(program_icon);
}

namespace tarvio::gui {

QIcon ProgramIcon() {
    InitProgramIconResource();
    QIcon icon;
    for (const int size : {TARVIO_ICON_SIZES})
        icon.addFile(QStringLiteral(":/tarvio/tarvio-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tarvio::gui
