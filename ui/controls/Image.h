#pragma once
// A picture control, drawn on its container's surface: a picture stretched to the control without
// keeping proportions, or drawn at its own size (in unscaled pixels) from the top-left corner and
// clipped to the control.
#include "ui/controls/Control.h"

#include <QImage>

namespace ui {

class Image : public Clickable<QWidget> {
    Q_OBJECT
public:
    enum class Fit { Stretch, Clip };

    Image(QWidget *container, const QString &name, const Rect &rect);

    // path: a resource (":/workbook/circle.svg"). For Fit::Clip, pictureSize is the picture's own size
    // in unscaled pixels (default: the size the picture file gives).
    void setPicture(const QString &path, Fit fit, QSize pictureSize = {});
    const QString &picturePath() const { return path_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString path_;
    Fit fit_ = Fit::Stretch;
    QSize pictureSize_;
    QImage cache_;
};

} // namespace ui
