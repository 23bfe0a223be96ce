#pragma once
// Pictures compiled into the program: SVG drawings, or raster pictures (JPEG, PNG). Rendered at the
// size and device pixel ratio they are shown at, once for each, and kept.
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// The picture at resource path, drawn to fill size (without keeping proportions) at the given
// device pixel ratio. The image's device-independent size is size. A photograph kept also at twice
// its pixels (name@2x.png beside name.png) is shown from those at a device pixel ratio above 1.
QImage renderPicture(const QString &path, QSize size, qreal dpr);

// The picture's own size: an SVG's width and height, a raster picture's pixels.
QSize pictureSize(const QString &path);

} // namespace ui
