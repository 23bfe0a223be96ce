// topixels PHOTOGRAPH OUT: the build's conversion of a photograph (PNG) into the pixels the programs
// compile in (ui/Pixels.h).
#include "ui/Pixels.h"

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: topixels PHOTOGRAPH OUT\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "topixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(ui::toPixels(image)) < 0 || !out.flush()) {
        std::fprintf(stderr, "topixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
