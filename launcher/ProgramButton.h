#pragma once
// A program's tile in the launcher: a large button with the program's picture above its name. It is
// a push button like any other (a click, a tap, Space, and the name a screen reader says is the
// caption); only the picture stands above the caption instead of beside it.
#include "ui/controls/GlyphButton.h"
#include "ui/look/CaptionFamily.h"

#include <memory>

#include <QPixmap>

#include <utility>
#include <vector>

class QStyleOptionButton;

namespace launcher {

class ProgramButton : public ui::GlyphButton {
    Q_OBJECT
public:
    ProgramButton(QWidget *container, const QString &name, const ui::Rect &rect, const ui::Font &font,
                  const QString &caption, const QString &picture, QSize pictureSize);

    // The rectangle of the name below the picture, and the font the name is drawn in there.
    QRect captionRect() const;
    QFont captionFont() const;
    // Draws the name at the height of the family of the launcher's names.
    void joinFamily(std::shared_ptr<ui::CaptionFamily> family);

    // A tile whose program is starting is drawn pressed until it is up.
    void setStarting(bool on);
    bool starting() const { return starting_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void drawFace(QPainter *painter, const QStyleOptionButton &option) const;

    // What a face is drawn from: the style's state, whether its program is starting, the size,
    // ratio, name, the font its name is drawn in and the colours.
    struct Face {
        int state;
        bool starting;
        QSize size;
        qreal dpr;
        QString text;
        QFont font;
        qint64 palette;
        bool operator==(const Face &) const = default;
    };
    std::vector<std::pair<Face, QPixmap>> faces_;
    ui::CaptionFit fit_;
    bool starting_ = false;
    std::shared_ptr<ui::CaptionFamily> family_;
};

} // namespace launcher
