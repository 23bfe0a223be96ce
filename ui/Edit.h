#pragma once
// A single-line edit box with a settable background and letter colour. A disabled edit box still
// shows its text in its own letter colour, so that a child can read an answer cell. It takes a text
// of any length (a child's paste into an answer cell is kept whole) and has no context menu. A paste
// that brings no text does nothing (ui/Paste.h).
//
// Its letters keep a pixel of the box's ground between them and its frame on every side: a text that
// fits is laid out at the box's alignment by its letters' own extent, in the box's font or, where
// even that room is too narrow for them (a wide letter in a narrow cell), at the largest smaller
// pixel height that fits. A text too long for the box at all scrolls as QLineEdit scrolls it.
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
    QColor color() const { return ground_; }
    void setColor(QColor background);

    // The ground kept between the letters and the frame, in the box's pixels.
    static constexpr int inkMargin = 1;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void showColours(); // the letters on the ground, as high contrast draws them where it is on

    QColor letters_ = clWindowText, ground_ = clWindow;
};

} // namespace ui
