#include "ui/Picture.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {
bool isSvg(const QString &path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}
} // namespace

QPixmap renderPicture(const QString &path, QSize size, qreal dpr) {
    const QSize device = (QSizeF(size) * dpr).toSize();
    if (device.isEmpty())
        return {};
    QPixmap pixmap;
    if (isSvg(path)) {
        QImage image(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer svg(path);
        QPainter p(&image);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
        p.end();
        pixmap = QPixmap::fromImage(std::move(image));
    } else {
        QImage image(path);
        if (image.isNull())
            return {};
        pixmap = QPixmap::fromImage(
            image.size() == device ? image
                                   : image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QSize pictureSize(const QString &path) {
    if (isSvg(path))
        return QSvgRenderer(path).defaultSize();
    return QImageReader(path).size();
}

} // namespace ui
