#pragma once
// A program's tile in the launcher: a large button with the program's picture above its name. It is
// a push button like any other (a click, a tap, Space, and the name a screen reader says is the
// caption); only the picture stands above the caption instead of beside it.
#include "ui/BitBtn.h"

#include <QPixmap>

#include <utility>
#include <vector>

class QStyleOptionButton;

namespace launcher {

class ProgramButton : public ui::BitBtn {
    Q_OBJECT
public:
    ProgramButton(QWidget *container, const QString &name, const ui::Rect &rect, const ui::Font &font,
                  const QString &caption, const QString &picture, QSize pictureSize);

    // The rectangle of the name below the picture, and the font the name is drawn in there.
    QRect captionRect() const;
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void drawFace(QPainter *painter, const QStyleOptionButton &option) const;

    // What a face is drawn from: the style's state, the size, ratio, name, font and colours.
    struct Face {
        int state;
        QSize size;
        qreal dpr;
        QString text;
        QFont font;
        qint64 palette;
        bool operator==(const Face &) const = default;
    };
    std::vector<std::pair<Face, QPixmap>> faces_;
    ui::CaptionFit fit_;
};

} // namespace launcher
