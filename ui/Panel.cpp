/*
 * Paints a tile from its fields: the face first, then the bevel, then the centred caption over
 * both. The setters store a value and ask for a repaint, so several changes in a row can end in
 * one painting. The caption's font is worked out anew at each painting.
 */
#include "ui/Panel.h"

#include <QFontMetrics>
#include <QPainter>

namespace ui {

void drawRaisedBevel(QPainter &p, const QRect &r) {
    p.setPen(clBtnHighlight);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    // Drawn second, the shadow takes the top right and bottom left corner pixels from the
    // highlight.
    p.setPen(clBtnShadow);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

Panel::Panel(QWidget *container, const QString &name, const Rect &rect, QColor color)
    : Clickable<QWidget>(container), color_(color) {
    place(this, name, rect, Layer::Windowed);
    // Qt no longer clears the ground before paintEvent, which must therefore fill the whole
    // rectangle itself.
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

void Panel::setShrinkCaptionToFit(bool shrink) {
    shrinkToFit_ = shrink;
    update();
}

QFont Panel::captionFont() const {
    QFont f = font();
    if (!shrinkToFit_ || caption_.isEmpty())
        return f;
    constexpr int margin = 3; // the bevel and two pixels of face on either side
    const int room = width() - 2 * margin;
    // Steps down a pixel at a time: a panel 40 wide leaves 34 for the caption. At 1 pixel it
    // stops, even if the caption is still too wide.
    while (f.pixelSize() > 1 && QFontMetrics(f).horizontalAdvance(caption_) > room)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void Panel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    if (bevel_ == Bevel::Raised)
        drawRaisedBevel(p, rect());
    if (!caption_.isEmpty()) {
        p.setPen(textColor_);
        p.setFont(captionFont());
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

} // namespace ui
