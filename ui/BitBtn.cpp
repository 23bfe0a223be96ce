#include "ui/BitBtn.h"

#include "ui/Contrast.h"
#include "ui/Picture.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

BitBtn::BitBtn(QWidget *container, const QString &name, const Rect &rect, const Font &font,
               const QString &caption, Kind kind)
    : QPushButton(container) {
    place(this, name, rect, Layer::Windowed);
    setAutoDefault(false);
    setUiFont(font);
    setCaption(caption);
    if (kind == Kind::Ignore)
        setGlyph(QStringLiteral(":/ui/ignore.svg"), {18, 18});
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void BitBtn::setCaption(const QString &caption) {
    setText(caption);
}

void BitBtn::setUiFont(const Font &font) {
    setTextFont(this, font, QPalette::ButtonText);
}

void BitBtn::setGlyph(const QString &path, QSize glyphSize) {
    glyphPath_ = path;
    setIconSize(toWindow(glyphSize));
    renderGlyph();
}

void BitBtn::renderGlyph() {
    glyphRatio_ = devicePixelRatioF();
    setIcon(QIcon(QPixmap::fromImage(renderPicture(glyphPath_, iconSize(), glyphRatio_))));
}

int BitBtn::captionRoom() const {
    const int glyph = icon().isNull() ? 0 : iconSize().width() + glyphGap;
    return width() - 2 * captionMargin - glyph;
}

QColor BitBtn::captionColor() const {
    return shownText(palette().color(QPalette::ButtonText), palette().color(QPalette::Button));
}

QFont BitBtn::captionFont() const {
    return fit_.font(font(), text(), captionRoom());
}

void BitBtn::paintEvent(QPaintEvent *) {
    // The glyph at the ratio the button is shown at now, as a picture is (ui/Image).
    if (!glyphPath_.isEmpty() && glyphRatio_ != devicePixelRatioF())
        renderGlyph();
    // As QPushButton paints itself, with the caption in its fitted font.
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont caption = captionFont();
    p.setFont(caption);
    option.fontMetrics = QFontMetrics(caption);
    if (highContrast())
        option.palette.setColor(QPalette::ButtonText, captionColor());
    p.drawControl(QStyle::CE_PushButton, option);
}

void BitBtn::keyPressEvent(QKeyEvent *e) {
    // Space is the push button's own (pressed on the key, clicked on its release); Return clicks at
    // once, as it does on a default button.
    if (isActKey(e) && e->key() != Qt::Key_Space) {
        e->accept();
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

} // namespace ui
