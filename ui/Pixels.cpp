/*
 * Turns an image into bytes and back: the mark, width and height as little-endian 32-bit numbers,
 * then the rows from the top, four bytes a pixel with no padding. fromPixels checks all of this
 * before it reads a pixel and answers anything else with a null image, as readPixels does for a
 * file it cannot open.
 */
#include "ui/Pixels.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace ui {

namespace {
constexpr char mark[8] = {'P', 'I', 'X', 'E', 'L', 'S', '0', '1'};
constexpr qsizetype header = sizeof mark + 2 * sizeof(quint32);
constexpr quint32 largest = 1 << 14; // pixels across or down
} // namespace

QByteArray toPixels(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // An image of 2 by 3 takes 16 + 24 = 40 bytes. The cast keeps the product from overflowing an
    // int.
    QByteArray bytes(header + qsizetype(argb.width()) * argb.height() * 4, Qt::Uninitialized);
    char *out = bytes.data();
    std::memcpy(out, mark, sizeof mark);
    qToLittleEndian<quint32>(quint32(argb.width()), out + sizeof mark);
    qToLittleEndian<quint32>(quint32(argb.height()), out + sizeof mark + 4);
    out += header;
    for (int y = 0; y < argb.height(); ++y) {
        qToLittleEndian<quint32>(argb.constScanLine(y), argb.width(), out);
        out += argb.width() * 4;
    }
    return bytes;
}

QImage fromPixels(const QByteArray &bytes) {
    if (bytes.size() < header || std::memcmp(bytes.constData(), mark, sizeof mark) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + sizeof mark);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + sizeof mark + 4);
    // The size must match exactly, so the loop below cannot read past the end, and no image is
    // allocated for a false width or height.
    if (width == 0 || height == 0 || width > largest || height > largest ||
        bytes.size() != header + qsizetype(width) * height * 4)
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    const char *in = bytes.constData() + header;
    for (int y = 0; y < image.height(); ++y) {
        qFromLittleEndian<quint32>(in, image.width(), image.scanLine(y));
        in += image.width() * 4;
    }
    return image;
}

QImage readPixels(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? fromPixels(file.readAll()) : QImage();
}

} // namespace ui
