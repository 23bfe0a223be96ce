#include "launcher/ProgramButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace launcher {

namespace {
constexpr int pictureTop = 10; // layout pixels from the top edge to the picture
constexpr int captionGap = 4;  // layout pixels between the picture and the name
} // namespace

ProgramButton::ProgramButton(QWidget *container, const QString &name, const ui::Rect &rect,
                             const ui::Font &font, const QString &caption, const QString &picture,
                             QSize pictureSize)
    : ui::BitBtn(container, name, rect, font, caption) {
    setGlyph(picture, pictureSize);
}

QRect ProgramButton::captionRect() const {
    const int top = ui::toWindow(pictureTop + captionGap) + iconSize().height();
    const int margin = ui::toWindow(captionMargin);
    return QRect(margin, top, width() - 2 * margin, height() - top - margin);
}

QFont ProgramButton::captionFont() const {
    const QFont &fitted = fit_.font(font(), text(), captionRect().width());
    return family_ ? family_->font(fitted) : fitted;
}

void ProgramButton::joinFamily(std::shared_ptr<ui::CaptionFamily> family) {
    family->join([this] { return fit_.font(font(), text(), captionRect().width()).pixelSize(); });
    family_ = std::move(family);
    update();
}

void ProgramButton::setStarting(bool on) {
    starting_ = on;
    update();
}

void ProgramButton::paintEvent(QPaintEvent *) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (starting_)
        option.state = (option.state | QStyle::State_Sunken) & ~QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const QSize picture = iconSize();
    const int shift = isDown() || starting_ ? 1 : 0; // a pressed button's face moves down and right
    const QPoint at((width() - picture.width()) / 2 + shift, ui::toWindow(pictureTop) + shift);
    p.drawPixmap(at, icon().pixmap(picture, devicePixelRatioF()));

    p.setFont(captionFont());
    p.setPen(captionColor());
    p.drawText(captionRect().translated(shift, shift), Qt::AlignHCenter | Qt::AlignTop, text());
    // No focus frame of the style's: the focus mark shows the focus, once a key is used.
}

} // namespace launcher
