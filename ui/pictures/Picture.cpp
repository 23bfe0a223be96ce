#include "ui/pictures/Picture.h"

#include "ui/pictures/Svg.h"

#include <QCache>
#include <QFileInfo>
#include <QImageReader>

namespace ui {

namespace {
bool isSvg(const QString &path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// A photograph may also be kept at twice its pixels, beside it as name@2x.png: the one a screen of
// more than one device pixel a pixel shows.
QString photographFor(const QString &path, qreal dpr) {
    if (dpr <= 1)
        return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString doubled = path.left(dot) + QLatin1String("@2x") + path.mid(dot);
    return QFileInfo::exists(doubled) ? doubled : path;
}

// The pictures drawn so far, by path, device pixels and ratio: a picture shown by several controls at
// one size, or shown again, is drawn once. Up to 32 MiB of pixels are kept.
QCache<QString, QImage> &drawn() {
    static QCache<QString, QImage> cache(32 * 1024); // cost: KiB of pixels
    return cache;
}

QImage draw(const QString &path, QSize device, qreal dpr) {
    QImage image;
    if (isSvg(path)) {
        image = renderSvg(path, device);
    } else {
        image = QImage(photographFor(path, dpr));
        if (!image.isNull() && image.size() != device)
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!image.isNull())
        image.setDevicePixelRatio(dpr);
    return image;
}

} // namespace

QImage renderPicture(const QString &path, QSize size, qreal dpr) {
    const QSize device = (QSizeF(size) * dpr).toSize();
    if (device.isEmpty())
        return {};
    const QString key =
        QStringLiteral("%1|%2x%3|%4").arg(path).arg(device.width()).arg(device.height()).arg(dpr);
    if (const QImage *kept = drawn().object(key))
        return *kept;
    QImage image = draw(path, device, dpr);
    drawn().insert(key, new QImage(image), int(std::max<qsizetype>(image.sizeInBytes() / 1024, 1)));
    return image;
}

QSize pictureSize(const QString &path) {
    return isSvg(path) ? svgSize(path) : QImageReader(path).size();
}

} // namespace ui
