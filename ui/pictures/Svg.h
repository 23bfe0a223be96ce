#pragma once
// Drawing an SVG picture into an image of a given pixel size: the one rasteriser of the project. The
// programs draw their pictures with it at the first paint (and keep the pixels); the build draws the
// desktop menu's icons with it.
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// The drawing at path (a file or a resource) filling an image of device pixels, stretched without
// keeping proportions, on a transparent ground. A null image if the drawing cannot be read.
QImage renderSvg(const QString &path, QSize device);

// The drawing's own size, its width and height.
QSize svgSize(const QString &path);

} // namespace ui
