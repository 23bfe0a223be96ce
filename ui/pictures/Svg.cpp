#include "ui/pictures/Svg.h"

#include <QImageReader>

namespace ui {

QImage renderSvg(const QString &path, QSize device) {
    if (device.isEmpty())
        return {};
    // Through Qt's SVG image plugin, loaded only when a drawing is first drawn.
    QImageReader reader(path, "svg");
    reader.setScaledSize(device);
    reader.setBackgroundColor(Qt::transparent);
    const QImage image = reader.read();
    if (image.isNull() || image.size() != device)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QSize svgSize(const QString &path) {
    return QImageReader(path, "svg").size();
}

} // namespace ui
