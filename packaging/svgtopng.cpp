// svgtopng <in.svg> <out.png> <size>: renders an icon drawing into a square PNG of size x size pixels
// with a transparent background, with the programs' own drawing code. Used at build time for the
// fixed-size icons of the desktop menu.
#include "ui/pictures/Svg.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: svgtopng <in.svg> <out.png> <size>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    bool sizeOk = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&sizeOk);
    if (!sizeOk || size < 1) {
        std::fprintf(stderr, "svgtopng: bad size %s\n", argv[3]);
        return 2;
    }
    const QImage image = ui::renderSvg(QString::fromLocal8Bit(argv[1]), QSize(size, size));
    if (image.isNull()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
