#include "ui/Picture.h"

#include "ui/Svg.h"

#include <QImageReader>

namespace ui {

namespace {
bool isSvg(const QString &path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}
} // namespace

QImage renderPicture(const QString &path, QSize size, qreal dpr) {
    const QSize device = (QSizeF(size) * dpr).toSize();
    if (device.isEmpty())
        return {};
    QImage image;
    if (isSvg(path)) {
        image = renderSvg(path, device);
    } else {
        image = QImage(path);
        if (!image.isNull() && image.size() != device)
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!image.isNull())
        image.setDevicePixelRatio(dpr);
    return image;
}

QSize pictureSize(const QString &path) {
    return isSvg(path) ? svgSize(path) : QImageReader(path).size();
}

} // namespace ui
