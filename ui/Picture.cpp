#include "ui/Picture.h"

#include "ui/Svg.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <cmath>

namespace ui {

namespace {

bool isSvg(const QString &path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// The pixels the build kept of a picture (at a whole device pixel ratio), or a null image.
QImage prerendered(const QString &path, int scale) {
    const QResource resource(prerenderedName(path, scale));
    if (!resource.isValid())
        return {};
    // The pictures at 1x are kept uncompressed, to be read in place; those at 2x are packed.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return unpackImage(resource.data(), resource.size());
    return unpackImage(resource.uncompressedData());
}

// A drawing shown at its own size at a device pixel ratio of 1 or 2 was rendered at build time:
// unpacking it costs a small part of drawing the SVG.
QImage prerenderedDrawing(const QString &path, QSize device, qreal dpr) {
    const double scale = std::round(dpr);
    if (scale < 1 || scale > 2 || scale != dpr)
        return {};
    QImage image = prerendered(path, int(scale));
    return image.size() == device ? image : QImage();
}

// A photograph may also be kept at twice its pixels, beside it as name@2x.jpg: the one a screen of
// more than one device pixel a pixel shows.
QString photographFor(const QString &path, qreal dpr) {
    if (dpr <= 1)
        return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString doubled = path.left(dot) + QLatin1String("@2x") + path.mid(dot);
    return QFileInfo::exists(doubled) ? doubled : path;
}

} // namespace

QImage renderPicture(const QString &path, QSize size, qreal dpr) {
    const QSize device = (QSizeF(size) * dpr).toSize();
    if (device.isEmpty())
        return {};
    QImage image;
    if (isSvg(path)) {
        image = prerenderedDrawing(path, device, dpr);
        if (image.isNull())
            image = renderSvg(path, device);
    } else {
        // A photograph was decoded at build time: no image format plugin to load.
        const QString source = photographFor(path, dpr);
        image = prerendered(source, 1);
        if (image.isNull())
            image = QImage(source);
        if (!image.isNull() && image.size() != device)
            image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!image.isNull())
        image.setDevicePixelRatio(dpr);
    return image;
}

QSize pictureSize(const QString &path) {
    const QSize kept = prerendered(path, 1).size();
    if (kept.isValid())
        return kept;
    return isSvg(path) ? svgSize(path) : QImageReader(path).size();
}

} // namespace ui
