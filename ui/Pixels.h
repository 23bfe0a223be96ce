#pragma once
// A photograph compiled in as its pixels: width, height and ARGB32 pixels (unpremultiplied, as a PNG
// holds them), made from the photograph's PNG by the build (tools/topixels.cpp) and read back without
// an image decoder. Reading a PNG through Qt's image reader loads every image format plugin
// installed (GIF, ICO, JPEG, SVG ...) to ask each whether it reads the file first.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace ui {

// The pixels of an image as the build compiles them in.
QByteArray toPixels(const QImage &image);

// The image the bytes hold; a null image where they hold none (too short, a wrong size or mark).
QImage fromPixels(const QByteArray &bytes);

// The image a file (a resource, :/devices/keyboard.pixels) holds; a null image where it holds none.
QImage readPixels(const QString &path);

} // namespace ui
