#pragma once
// Pictures compiled into the program: SVG drawings, or raster pictures (JPEG, PNG). Rendered once, at
// the size and device pixel ratio they are shown at, and kept.
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// The picture at resource path, drawn to fill size (without keeping proportions) at the given
// device pixel ratio. The image's device-independent size is size. A picture kept beforehand at
// that size may be read in place from the program's resources (the image is then read-only). A
// photograph kept also at twice its pixels (name@2x.jpg beside name.jpg) is shown from those at a
// device pixel ratio above 1.
QImage renderPicture(const QString &path, QSize size, qreal dpr);

// The picture's own size: an SVG's width and height, a raster picture's pixels.
QSize pictureSize(const QString &path);

} // namespace ui
