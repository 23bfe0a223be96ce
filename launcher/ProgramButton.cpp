#include "launcher/ProgramButton.h"

#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace launcher {

namespace {
constexpr int pictureTop = 10; // pixels at factor 1 from the top edge to the picture
constexpr int captionGap = 4;  // pixels at factor 1 between the picture and the name

// A tile's bevel, the same on every tile that has the same look (state, size, ratio and colours):
// drawn once for each look and shared by the tiles, so that six tiles draw one bevel, not six.
QPixmap sharedBevel(const QStyleOptionButton &face, const QWidget *tile) {
    const qreal dpr = tile->devicePixelRatioF();
    QString key = QStringLiteral("launcher-tile-%1-%2x%3-%4")
                      .arg(int(face.state))
                      .arg(face.rect.width())
                      .arg(face.rect.height())
                      .arg(dpr);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Light, QPalette::Midlight,
                                     QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::Highlight})
        key += u'-' + QString::number(face.palette.color(role).rgba(), 16);
    QPixmap bevel;
    if (QPixmapCache::find(key, &bevel))
        return bevel;
    bevel = QPixmap((QSizeF(face.rect.size()) * dpr).toSize());
    bevel.setDevicePixelRatio(dpr);
    bevel.fill(Qt::transparent);
    QPainter p(&bevel);
    QStyleOptionButton at = face;
    at.rect = QRect(QPoint(0, 0), face.rect.size());
    tile->style()->drawControl(QStyle::CE_PushButtonBevel, &at, &p, tile);
    p.end();
    QPixmapCache::insert(key, bevel);
    return bevel;
}
} // namespace

ProgramButton::ProgramButton(QWidget *container, const QString &name, const ui::Rect &rect,
                             const ui::Font &font, const QString &caption, const QString &picture,
                             QSize pictureSize)
    : ui::GlyphButton(container, name, rect, font, caption) {
    setGlyph(picture, pictureSize);
}

// Only the layout constants pass through toWindow; the icon's height is added as it stands. Where
// a layout pixel is one window pixel and the icon is 128 high, the name starts at 10 + 4 + 128 =
// 142.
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

void ProgramButton::drawFace(QPainter *painter, const QStyleOptionButton &option) const {
    QStyleOptionButton face = option;
    if (starting_)
        face.state = (face.state | QStyle::State_Sunken) & ~QStyle::State_Raised;
    painter->drawPixmap(face.rect.topLeft(), sharedBevel(face, this));

    const QSize picture = iconSize();
    const int shift = isDown() || starting_ ? 1 : 0; // a pressed button's face moves down and right
    const QPoint at((width() - picture.width()) / 2 + shift, ui::toWindow(pictureTop) + shift);
    painter->drawPixmap(at, icon().pixmap(picture, devicePixelRatioF()));

    painter->setFont(captionFont());
    painter->setPen(captionColor());
    painter->drawText(captionRect().translated(shift, shift), Qt::AlignHCenter | Qt::AlignTop, text());
    // No focus frame of the style's: the focus mark shows the focus, once a key is used.
}

void ProgramButton::paintEvent(QPaintEvent *) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The face (bevel, picture, name and focus frame) is drawn once for each look the tile takes
    // (with the focus or without, pressed, under the pointer) and kept: moving the focus from tile
    // to tile draws none of it again.
    const qreal dpr = devicePixelRatioF();
    const Face look{int(option.state), starting_, size(), dpr, text(), captionFont(), palette().cacheKey()};
    auto kept = std::find_if(faces_.begin(), faces_.end(), [&](const auto &f) { return f.first == look; });
    if (kept == faces_.end()) {
        QPixmap face((QSizeF(size()) * dpr).toSize());
        face.setDevicePixelRatio(dpr);
        face.fill(Qt::transparent);
        QPainter fp(&face);
        drawFace(&fp, option);
        fp.end();
        if (faces_.size() >= 4) // the looks of the moment: focused or not, pressed, hovered
            faces_.erase(faces_.begin());
        faces_.emplace_back(look, face);
        kept = std::prev(faces_.end());
    }
    QPainter p(this);
    p.drawPixmap(0, 0, kept->second);
}

} // namespace launcher
