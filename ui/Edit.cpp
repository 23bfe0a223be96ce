#include "ui/Edit.h"

namespace ui {

Edit::Edit(QWidget *container, const QString &name, const Rect &rect, const Font &font)
    : QLineEdit(container) {
    place(this, name, rect, Layer::Windowed);
    setUiFont(font);
    setColor(clWindow);
}

void Edit::setUiFont(const Font &font) {
    setFont(toQFont(font));
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Text, font.color);
    setPalette(p);
}

void Edit::setColor(QColor background) {
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, background);
    setPalette(p);
}

} // namespace ui
