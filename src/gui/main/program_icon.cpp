#include "gui/main/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <cstring>
#include <utility>

// A resource of a static library is linked in only when something names it.
static void InitProgramIconResource() {
    Q_INIT_RESOURCE(program_icon);
}

namespace tarvio::gui {

QIcon ProgramIcon() {
    InitProgramIconResource();
    QIcon icon;
    for (const int size : {TARVIO_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/tarvio/tarvio-%1.argb").arg(size));
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        if (pixels.size() != image.sizeInBytes())
            continue;
        std::memcpy(image.bits(), pixels.data(), static_cast<size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

} // namespace tarvio::gui
