/*
 * Renders SVG drawings to premultiplied ARGB32 images, and packs such images into bytes and back.
 * Both unpackImage overloads first have packedSize check the header, then either copy the pixels
 * or use them in place.
 */
#include "ui/Svg.h"

#include <QImageReader>

#include <cstring>

namespace ui {

QImage renderSvg(const QString &path, QSize device) {
    if (device.isEmpty())
        return {};
    // Through Qt's SVG image plugin, loaded only when a drawing is drawn at all: most never are,
    // their pixels being kept beforehand.
    QImageReader reader(path, "svg");
    reader.setScaledSize(device);
    reader.setBackgroundColor(Qt::transparent);
    const QImage image = reader.read();
    // A result of another size counts as a failure, so callers get exactly the requested size or a
    // null image.
    if (image.isNull() || image.size() != device)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QSize svgSize(const QString &path) {
    return QImageReader(path, "svg").size();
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
    // Rows have no padding at four bytes a pixel, so the pixels follow each other without gaps. A
    // null image packs to a bare header, which unpacking turns back into a null image.
    for (int y = 0; y < pixels.height(); ++y)
        data.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return data;
}

namespace {
// The width and height a packed image's header gives, if its size is theirs.
QSize packedSize(const uchar *data, qint64 size) {
    if (size < headerSize || std::memcmp(data, magic, sizeof magic) != 0)
        return {};
    quint32 wh[2];
    std::memcpy(wh, data + sizeof magic, sizeof wh);
    // The limits are checked before the product is trusted: at most 16384 * 16384 * 4 bytes,
    // computed in 64 bits. A 2 by 3 image must be exactly 12 + 24 = 36 bytes.
    if (wh[0] == 0 || wh[1] == 0 || wh[0] > 16384 || wh[1] > 16384 ||
        size != headerSize + qint64(wh[0]) * wh[1] * 4)
        return {};
    return {static_cast<int>(wh[0]), static_cast<int>(wh[1])};
}
} // namespace

QImage unpackImage(const QByteArray &data) {
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const QSize size = packedSize(bytes, data.size());
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const uchar *row = bytes + headerSize;
    for (int y = 0; y < image.height(); ++y, row += image.width() * 4)
        std::memcpy(image.scanLine(y), row, size_t(image.width()) * 4);
    return image;
}

QImage unpackImage(const uchar *data, qint64 size) {
    const QSize wh = packedSize(data, size);
    if (wh.isEmpty())
        return {};
    const uchar *pixels = data + headerSize;
    // Misaligned pixels go to the copying overload; fromRawData only wraps the bytes, and the
    // image returned owns its rows.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return unpackImage(QByteArray::fromRawData(reinterpret_cast<const char *>(data), size));
    // This image borrows the buffer, so data must outlive it and every copy sharing its pixels.
    return QImage(pixels, wh.width(), wh.height(), wh.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

} // namespace ui
