#include "ui/controls/Shape.h"

#include "ui/look/Colors.h"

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
    // The outline is one unscaled pixel wide, on whole pixels of the window; on a high-density screen as
    // many device pixels as the desktop scales it, and the rectangle covers every device pixel of its box.
    QPainter p(this);
    const int w = lineWidth();
    if (kind_ == Kind::Rectangle) {
        p.fillRect(rect(), black);
        p.fillRect(rect().adjusted(w, w, -w, -w), fill_);
        return;
    }
    p.setPen(QPen(black, w));
    p.setBrush(fill_);
    const int side = qMin(width(), height());
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(
        QRectF((width() - side) / 2 + w / 2.0, (height() - side) / 2 + w / 2.0, side - w, side - w));
}

} // namespace ui
