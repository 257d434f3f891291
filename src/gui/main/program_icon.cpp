#include "gui/main/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// A resource of a static library is linked in only when something names it.
static void InitProgramIconResource() {
    Q_INIT_RESOURCE(program_icon);
}

namespace tarvio::gui {

QIcon ProgramIcon() {
    InitProgramIconResource();
    QSvgRenderer renderer(QStringLiteral(":/tarvio/tarvio.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int size : {16, 22, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace tarvio::gui
