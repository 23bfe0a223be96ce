#pragma once
// A single-line edit box with a settable background and letter colour. A disabled edit box still
// shows its text in its own letter colour, so that a child can read an answer cell. It takes a short
// word, maxCharacters at most: typing stops there, a paste is cut to the room left and one longer
// than that is refused whole (ui/input/Paste.h). It has no context menu.
//
// Its letters keep a pixel of the box's ground between them and its frame on every side: a text that
// fits is laid out at the box's alignment by its letters' own extent, in the box's font or, where
// even that room is too narrow for them (a wide letter in a narrow cell), at the largest smaller
// pixel height that fits. A text too long for the box at all scrolls as QLineEdit scrolls it.
#include "ui/controls/Control.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"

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

class LineEdit : public QLineEdit {
    Q_OBJECT
public:
    LineEdit(QWidget *container, const QString &name, const Rect &rect, const Font &font);

    void setUiFont(const Font &font);
    QColor color() const { return ground_; }
    void setColor(QColor background);

    // The most characters the box holds: any real answer, and still a wrong length can be seen.
    static constexpr int maxCharacters = 32;
    // The ground kept between the letters and the frame, in the box's pixels.
    static constexpr int inkMargin = 1;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void showColours(); // the letters on the ground, as high contrast draws them where it is on

    QColor letters_ = textColour, ground_ = boxGround;

    void drawFitted(QPainter &p, const QRect &inside, const QRectF &room, const QString &shown,
                    const Letters &letters) const;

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
