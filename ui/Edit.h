#pragma once
// A single-line edit box with a settable background and letter colour. A disabled edit box still
// shows its text in its own letter colour, so that a child can read an answer cell. It takes a text
// of any length (a child's paste into an answer cell is kept whole) and has no context menu. A paste
// that brings no text does nothing (ui/Paste.h).
#include "ui/Colors.h"
#include "ui/Control.h"
#include "ui/Fonts.h"

#include <QLineEdit>

namespace ui {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget *container, const QString &name, const Rect &rect, const Font &font);

    void setUiFont(const Font &font);
    QColor color() const { return palette().color(QPalette::Base); }
    void setColor(QColor background);

protected:
    bool event(QEvent *e) override;
};

} // namespace ui
