#pragma once
// Drawing an SVG picture into an image of a given pixel size. The programs draw their pictures
// with it at the first paint, and the build with it beforehand (tools/prerender), so both give the
// same pixels.
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// The drawing at path (a file or a resource) filling an image of device pixels, stretched without
// keeping proportions, on a transparent ground. A null image if the drawing cannot be read.
QImage renderSvg(const QString &path, QSize device);

// The drawing's own size, its width and height.
QSize svgSize(const QString &path);

// The file name of the drawing rendered beforehand at a whole device pixel ratio:
// ":/journey/globe.svg" at 2 is ":/journey/globe.svg@2x.argb".
QString prerenderedName(const QString &svgPath, int scale);

// A rendered drawing as it is kept beforehand: "ARGB", its width and height (32 bits each, in the
// machine's byte order), then its premultiplied ARGB32 pixels row by row. The resource compiler
// packs it; unpacked, it is the image itself, with nothing to decode.
QByteArray packImage(const QImage &image);
QImage unpackImage(const QByteArray &data);
// The same over packed pixels that stay where they are (a resource kept uncompressed): the image
// reads them in place, without a copy, when their rows are aligned as QImage needs; else a copy.
QImage unpackImage(const uchar *data, qint64 size);

} // namespace ui
