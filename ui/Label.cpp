#include "ui/Label.h"

#include <QAccessible>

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
    setFont(toQFont(font));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, font.color);
    setPalette(p);
    if (autoSize_) {
        // An empty label is not measured: its font is loaded when it first shows a text.
        if (text().isEmpty())
            resize(0, height());
        else
            adjustSize();
    }
}

void Label::setCaption(const QString &caption) {
    if (caption == text())
        return;
    setText(caption);
    if (autoSize_) {
        // Sized to its text; an empty label is 0 wide and keeps its height.
        if (caption.isEmpty()) {
            resize(0, height());
        } else {
            const QFontMetrics m(font());
            resize(m.horizontalAdvance(caption), m.height());
        }
    }
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace ui
