/*
 * Paints a check box by hand and reports the child's clicks. Qt keeps the checked state; the
 * constructor places the control and forwards the clicked signal to onClick. Each paint measures
 * afresh from the current height, width and font: boxSide() sizes the square, and captionFont()
 * fits the caption into the width left beside it.
 */
#include "ui/controls/CheckBox.h"

#include "ui/access/Contrast.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {
constexpr int boxGap = 8; // unscaled pixels between the box and its caption
}

CheckBox::CheckBox(QWidget *container, const QString &name, const Rect &rect, const Font &font,
                   const QString &caption)
    : QCheckBox(container) {
    place(this, name, rect, Layer::Windowed);
    setTextFont(this, font, QPalette::WindowText);
    setText(caption);
    // Qt emits clicked for a click or a key, not for setChecked(), so setting the state from code
    // does not run onClick.
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

int CheckBox::boxSide() const {
    // The height caps the box: at height 20 with letters 24 high, the side is 18.
    return std::min(height() - 2, QFontMetrics(font()).height());
}

QFont CheckBox::captionFont() const {
    return fit_.font(font(), text(), width() - boxSide() - toWindow(boxGap) - 2);
}

bool CheckBox::hitButton(const QPoint &pos) const {
    return rect().contains(pos);
}

void CheckBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = boxSide();
    const QRectF box(1.5, (height() - side) / 2.0 + 0.5, side - 1, side - 1);
    const qreal pen = std::max(2.0, side / 12.0);
    const QColor base = palette().color(QPalette::Base);
    const QColor letters =
        shownText(palette().color(QPalette::WindowText), palette().color(QPalette::Window));
    p.setPen(QPen(letters, pen));
    p.setBrush(base);
    // The stroke straddles its path, so the rectangle shrinks by half the pen to keep the outline
    // inside the box.
    p.drawRoundedRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), side / 8.0, side / 8.0);
    if (isChecked()) {
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
        tick.lineTo(box.left() + box.width() * 0.80, box.top() + box.height() * 0.26);
        // The tick lies on the box's Base fill, so its contrast is taken against that and not
        // against Window as for the letters.
        p.setPen(QPen(shownText(QColor(0, 128, 0), base), std::max(3.0, side / 6.0), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // Starts where captionFont() assumes the box and gap end; change both together, or the fitted
    // caption may be clipped.
    const QRect caption(side + toWindow(boxGap), 0, width() - side - toWindow(boxGap), height());
    p.setFont(captionFont());
    p.setPen(letters);
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, text());
    // No focus frame of the style's: the focus mark shows the focus, once a key is used.
}

} // namespace ui
