/*
 * Draws a picture from a rendered copy, made at the first paint and kept until the path, the shown
 * size or the screen's pixel ratio changes.
 */
#include "ui/controls/Image.h"

#include "ui/pictures/Picture.h"

#include <QPainter>

namespace ui {

Image::Image(QWidget *container, const QString &name, const Rect &rect) : Clickable<QWidget>(container) {
    place(this, name, rect, Layer::Graphic);
}

void Image::setPicture(const QString &path, Fit fit, QSize size) {
    path_ = path;
    fit_ = fit;
    pictureSize_ = size;
    // paintEvent() compares only size and pixel ratio, so without this a new path at the same size
    // would still show the old picture.
    cache_ = {};
    update();
}

void Image::paintEvent(QPaintEvent *) {
    if (path_.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    if (fit_ == Fit::Clip && pictureSize_.isEmpty())
        pictureSize_ = pictureSize(path_);
    const QSize shown = fit_ == Fit::Stretch ? size() : toWindow(pictureSize_);
    if (cache_.isNull() || cache_.devicePixelRatio() != dpr ||
        cache_.deviceIndependentSize().toSize() != shown)
        cache_ = renderPicture(path_, shown, dpr);
    QPainter p(this);
    p.drawImage(0, 0, cache_);
}

} // namespace ui
