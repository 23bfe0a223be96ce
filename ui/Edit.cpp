#include "ui/Edit.h"

#include "ui/Paste.h"

#include <limits>

namespace ui {

Edit::Edit(QWidget *container, const QString &name, const Rect &rect, const Font &font)
    : QLineEdit(container) {
    place(this, name, rect, Layer::Windowed);
    // The platform's own edit menu speaks English: every text a child sees is Russian.
    setContextMenuPolicy(Qt::NoContextMenu);
    setMaxLength(std::numeric_limits<int>::max());
    setUiFont(font);
    setColor(clWindow);
}

void Edit::setUiFont(const Font &font) {
    setTextFont(this, font, QPalette::Text);
}

void Edit::setColor(QColor background) {
    setColorRole(this, QPalette::Base, background);
}

bool Edit::event(QEvent *e) {
    if (isPasteWithoutText(e)) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

} // namespace ui
