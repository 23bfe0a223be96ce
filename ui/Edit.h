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
#include <QPixmap>

#include <utility>
#include <vector>

class QStyleOptionFrame;

namespace ui {

// The letters of a text as they are drawn: their font, and their extent from the pen's start on the
// baseline.
struct Letters {
    QFont font;
    QRectF ink;
};

class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget *container, const QString &name, const Rect &rect, const Font &font);

    void setUiFont(const Font &font);
    QColor color() const { return palette().color(QPalette::Base); }
    void setColor(QColor background);

    // The ground kept between the letters and the frame, in the box's pixels.
    static constexpr int inkMargin = 1;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void drawFitted(QPainter &p, const QStyleOptionFrame &panel, const QRect &inside, const QRectF &room,
                    const QString &shown, const Letters &letters) const;

    // What a look is drawn from: the style's state, size, ratio, text, font, colours, cursor,
    // selection and alignment.
    struct Look {
        int state;
        QSize size;
        qreal dpr;
        QString text;
        QFont font;
        qint64 palette;
        int cursor, selectionStart, selectionLength, alignment;
        bool operator==(const Look &) const = default;
    };
    std::vector<std::pair<Look, QPixmap>> looks_;
};

} // namespace ui
