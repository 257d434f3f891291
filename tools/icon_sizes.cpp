// tarvio-icon-sizes: the program's icon drawn once at build time at each size a window asks
// for, so that a start neither renders the SVG nor decodes images.
//
//     tarvio-icon-sizes ICON.svg FOLDER SIZE...
//
// writes FOLDER/tarvio-SIZE.argb for each SIZE: its pixels as QImage's premultiplied ARGB32
// holds them on this machine, row after row.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: tarvio-icon-sizes ICON.svg FOLDER SIZE...\n", stderr);
        return 2;
    }
    // An image painted with the raster engine needs no application nor display.
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tarvio-icon-sizes: %s is no icon to draw\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "tarvio-icon-sizes: %s is no size\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QFile file(folder + QStringLiteral("/tarvio-%1.argb").arg(size));
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes ||
            !file.flush()) {
            std::fprintf(stderr, "tarvio-icon-sizes: cannot write %s\n",
                         qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
