/*
 * Paints a black-outlined rectangle over the whole widget, or else the largest centred circle that
 * fits; a new fill shows at the next repaint.
 */
#include "ui/Shape.h"

#include "ui/Colors.h"

#include <QPainter>

namespace ui {

Shape::Shape(QWidget *container, const QString &name, const Rect &rect, Kind kind, QColor fill)
    : Clickable<QWidget>(container), kind_(kind), fill_(fill) {
    place(this, name, rect, Layer::Graphic);
    // A rectangle covers its box: moving it needs no repaint of what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, kind == Kind::Rectangle);
}

void Shape::setFillColor(QColor fill) {
    fill_ = fill;
    update();
}

void Shape::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(QPen(clBlack, 0));
    p.setBrush(fill_);
    if (kind_ == Kind::Rectangle) {
        p.drawRect(0, 0, width() - 1, height() - 1);
        return;
    }
    const int side = qMin(width(), height());
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel centres the one-pixel pen on pixels: at 21 by 11, side is 11 and the circle
    // spans 5.5 to 15.5 across.
    p.drawEllipse(QRectF((width() - side) / 2 + 0.5, (height() - side) / 2 + 0.5, side - 1, side - 1));
}

} // namespace ui
