#include "ui/controls/Panel.h"

#include "ui/access/Contrast.h"

#include <QPainter>

namespace ui {

void drawRaisedBevel(QPainter &p, const QRect &r) {
    // One unscaled pixel wide, filled rather than stroked, so that it covers whole pixels of the window
    // at any scale (and on a high-density screen as many device pixels as the desktop scales it).
    const int w = lineWidth();
    p.fillRect(r.left(), r.top(), r.width(), w, bevelLight);
    p.fillRect(r.left(), r.top(), w, r.height(), bevelLight);
    p.fillRect(r.left(), r.bottom() + 1 - w, r.width(), w, bevelShadow);
    p.fillRect(r.right() + 1 - w, r.top(), w, r.height(), bevelShadow);
}

Panel::Panel(QWidget *container, const QString &name, const Rect &rect, QColor color)
    : Clickable<QWidget>(container), color_(color) {
    place(this, name, rect, Layer::Windowed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    showGround();
}

void Panel::showGround() {
    // The ground of the labels it holds, where high contrast may draw it otherwise.
    if (highContrast())
        setColorRole(this, QPalette::Window, shownGround(color_));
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
    showGround();
    update();
}

void Panel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    update();
}

QFont Panel::captionFont() const {
    const QFont &fitted = fit_.font(font(), caption_, captionRoom());
    return family_ ? family_->font(fitted) : fitted;
}

void Panel::joinFamily(std::shared_ptr<CaptionFamily> family) {
    family->join([this] { return fit_.font(font(), caption_, captionRoom()).pixelSize(); });
    family_ = std::move(family);
    update();
}

void Panel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QColor ground = shownGround(color_);
    p.fillRect(rect(), ground);
    if (bevel_ == Bevel::Raised)
        drawRaisedBevel(p, rect());
    if (!caption_.isEmpty()) {
        p.setPen(shownText(textColor_, ground));
        p.setFont(captionFont());
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

} // namespace ui
