#include "ui/Picture.h"

#include "ui/Svg.h"

#include <QImageReader>
#include <QResource>
#include <QSvgRenderer>

#include <cmath>

namespace ui {

namespace {

bool isSvg(const QString &path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// A drawing shown at its own size at a device pixel ratio of 1 or 2 was rendered at build time:
// unpacking it costs a small part of drawing the SVG.
QImage prerendered(const QString &path, QSize device, qreal dpr) {
    const double scale = std::round(dpr);
    if (scale < 1 || scale > 2 || scale != dpr)
        return {};
    const QResource resource(prerenderedName(path, int(scale)));
    if (!resource.isValid())
        return {};
    QImage image = unpackImage(resource.uncompressedData());
    return image.size() == device ? image : QImage();
}

} // namespace

QPixmap renderPicture(const QString &path, QSize size, qreal dpr) {
    const QSize device = (QSizeF(size) * dpr).toSize();
    if (device.isEmpty())
        return {};
    QImage image;
    if (isSvg(path)) {
        image = prerendered(path, device, dpr);
        if (image.isNull())
            image = renderSvg(path, device);
    } else {
        image = QImage(path);
        if (!image.isNull() && image.size() != device)
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QSize pictureSize(const QString &path) {
    if (isSvg(path)) {
        const QResource resource(prerenderedName(path, 1));
        const QSize prerenderedSize =
            resource.isValid() ? unpackImage(resource.uncompressedData()).size() : QSize();
        return prerenderedSize.isValid() ? prerenderedSize : QSvgRenderer(path).defaultSize();
    }
    return QImageReader(path).size();
}

} // namespace ui
