#include "ui/controls/Label.h"

#include "ui/access/Contrast.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <optional>

namespace ui {

Label::Label(QWidget *container, const QString &name, const Rect &rect, const Font &font,
             const QString &caption, bool autoSize)
    : Clickable<QLabel>(container), autoSize_(autoSize) {
    place(this, name, rect, Layer::Graphic);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setUiFont(font);
    setCaption(caption);
}

void Label::setUiFont(const Font &font) {
    setTextFont(this, font, QPalette::WindowText);
    sizeToText();
}

void Label::setCaption(const QString &caption) {
    if (caption == text())
        return;
    setText(caption);
    sizeToText();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Label::setNoWidthLimit() {
    noWidthLimit_ = true;
    refit();
}

void Label::refit() {
    sizeToText();
    update();
}

void Label::sizeToText() {
    if (!autoSize_)
        return;
    // Sized to its text; an empty label is 0 wide and keeps its height, and is not measured: its font
    // is loaded when it first shows a text.
    if (text().isEmpty()) {
        resize(0, height());
        return;
    }
    room_ = roomBeside();
    const QFontMetrics m(captionFont());
    resize(m.horizontalAdvance(text()), m.height());
}

int Label::roomBeside() const {
    // Up to the container's edge or the nearest control that starts to the right of the text's start
    // and reaches into the rows its letters take (for another label: its letters), whichever comes
    // first. The letters' own outlines are read only where a control lies across the text's line.
    const QWidget *container = parentWidget();
    if (!container)
        return std::numeric_limits<int>::max();
    int end = container->width();
    const QFontMetrics m(font());
    const int lineTop = y(), lineBottom = y() + m.height() - 1;
    std::optional<QRect> ink;
    for (const QObject *o : container->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!w || w == this || w->isWindow() || !isControl(w) || w->x() <= x() || w->x() >= end)
            continue;
        const auto *label = qobject_cast<const Label *>(w);
        if (label && label->text().isEmpty())
            continue;
        if (w->y() > lineBottom || w->y() + w->height() - 1 < lineTop)
            continue;
        if (!ink)
            ink = inkRect(font());
        const QRect r = label ? label->inkRect(label->captionFont()) : w->geometry();
        if (r.top() <= ink->bottom() && r.bottom() >= ink->top())
            end = w->x();
    }
    return std::max(0, end - x());
}

int Label::captionRoom() const {
    if (autoSize_)
        return room_; // measured when its text, its font or its window's controls last changed
    // Inside its own rectangle, as far as the container shows it.
    const QWidget *container = parentWidget();
    const int right = container ? container->width() : x() + width();
    const int left = std::max(x(), 0), end = std::min(x() + width(), right);
    if (alignment() & Qt::AlignHCenter) {
        const int centre = x() + width() / 2;
        return 2 * std::max(0, std::min(centre - left, end - centre));
    }
    return std::max(0, end - left);
}

QRect Label::inkRect(const QFont &font) const {
    const QFontMetrics m(font);
    return m.tightBoundingRect(text()).translated(x(), y() + m.ascent());
}

QFont Label::captionFont() const {
    if (noWidthLimit_)
        return font();
    return fit_.font(font(), text(), captionRoom());
}

void Label::paintEvent(QPaintEvent *) {
    // As QLabel draws a plain text, in the fitted font.
    QPainter p(this);
    p.setFont(captionFont());
    QPalette shown = palette();
    if (highContrast()) // the letters as high contrast draws them on their ground
        shown.setColor(foregroundRole(),
                       shownText(shown.color(foregroundRole()), shown.color(QPalette::Window)));
    style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), shown,
                          isEnabled(), text(), foregroundRole());
}

} // namespace ui
