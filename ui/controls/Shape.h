#pragma once
// A shape drawn on its container's surface: a filled rectangle, or a filled circle centred in the
// control's box, with a black outline one unscaled pixel wide. The whole box is the control, also
// outside a circle.
#include "ui/controls/Control.h"

#include <QColor>

namespace ui {

class Shape : public Clickable<QWidget> {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle };

    Shape(QWidget *container, const QString &name, const Rect &rect, Kind kind, QColor fill);

    Kind kind() const { return kind_; }
    QColor fillColor() const { return fill_; }
    void setFillColor(QColor fill);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind kind_;
    QColor fill_;
};

} // namespace ui
