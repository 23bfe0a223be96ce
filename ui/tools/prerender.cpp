// prerender <in.svg> <out.argb> <scale>: draws an SVG picture at its own size times a whole scale,
// with the same drawing code as the programs, and keeps the pixels (ui::packImage), so that the
// programs take them at the first paint instead of drawing the SVG.
// prerender <in.jpg> <out.argb> 1: the same for a raster picture, decoded at its own size.
#include "ui/Svg.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: prerender <in.svg> <out.argb> <scale>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString in = QString::fromLocal8Bit(argv[1]);
    bool scaleOk = false;
    const int scale = QString::fromLocal8Bit(argv[3]).toInt(&scaleOk);
    if (!scaleOk || scale < 1) {
        std::fprintf(stderr, "prerender: bad scale %s\n", argv[3]);
        return 2;
    }
    QImage image;
    if (in.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        image = ui::renderSvg(in, ui::svgSize(in) * scale);
    else if (scale == 1)
        image = QImage(in); // a photograph: decoded, at its own size
    else
        std::fprintf(stderr, "prerender: a raster picture is kept at its own size only\n");
    if (image.isNull()) {
        std::fprintf(stderr, "prerender: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(ui::packImage(image)) < 0 || !out.flush()) {
        std::fprintf(stderr, "prerender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
