#include "ui/Panel.h"

#include <QPainter>

namespace ui {

void drawRaisedBevel(QPainter &p, const QRect &r) {
    p.setPen(clBtnHighlight);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(clBtnShadow);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

Panel::Panel(QWidget *container, const QString &name, const Rect &rect, QColor color)
    : Clickable<QWidget>(container), color_(color) {
    place(this, name, rect, Layer::Windowed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void Panel::setUiFont(const Font &font) {
    setFont(toQFont(font));
    textColor_ = font.color;
    update();
}

void Panel::setColor(QColor color) {
    color_ = color;
    update();
}

void Panel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    if (bevel_ == Bevel::Raised)
        drawRaisedBevel(p, rect());
    if (!caption_.isEmpty()) {
        p.setPen(textColor_);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

} // namespace ui
