#include "ui/Svg.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

namespace ui {

QImage renderSvg(const QString &path, QSize device) {
    QSvgRenderer svg(path);
    if (!svg.isValid() || device.isEmpty())
        return {};
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    p.end();
    return image;
}

QString prerenderedName(const QString &svgPath, int scale) {
    return svgPath + u'@' + QString::number(scale) + QLatin1String("x.argb");
}

namespace {
constexpr char magic[4] = {'A', 'R', 'G', 'B'};
constexpr qsizetype headerSize = 12;
} // namespace

QByteArray packImage(const QImage &image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const quint32 size[2] = {quint32(pixels.width()), quint32(pixels.height())};
    QByteArray data(magic, sizeof magic);
    data.append(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y)
        data.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return data;
}

QImage unpackImage(const QByteArray &data) {
    if (data.size() < headerSize || !data.startsWith(QByteArray::fromRawData(magic, sizeof magic)))
        return {};
    quint32 size[2];
    std::memcpy(size, data.constData() + sizeof magic, sizeof size);
    const qint64 bytes = qint64(size[0]) * size[1] * 4;
    if (size[0] == 0 || size[1] == 0 || size[0] > 16384 || size[1] > 16384 ||
        data.size() != headerSize + bytes)
        return {};
    QImage image(static_cast<int>(size[0]), static_cast<int>(size[1]), QImage::Format_ARGB32_Premultiplied);
    const char *row = data.constData() + headerSize;
    for (int y = 0; y < image.height(); ++y, row += image.width() * 4)
        std::memcpy(image.scanLine(y), row, size_t(image.width()) * 4);
    return image;
}

} // namespace ui
