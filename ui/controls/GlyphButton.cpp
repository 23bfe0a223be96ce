#include "ui/controls/GlyphButton.h"

#include "ui/access/Contrast.h"
#include "ui/pictures/Picture.h"

#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {

// A glyph drawn from its picture when it is first shown, at the size and device pixel ratio it is
// shown at (renderPicture keeps what it drew); a disabled or selected button shows it as the style
// generates it from that, as for a glyph given as pixels.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(QString path) : path_(std::move(path)) {}
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize &device, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QSize size = (QSizeF(device) / scale).toSize();
        QPixmap pm = QPixmap::fromImage(renderPicture(path_, size, scale));
        if (pm.isNull() || mode == QIcon::Normal || mode == QIcon::Active)
            return pm;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }
    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = p->device()->devicePixelRatioF();
        p->drawPixmap(rect.topLeft(),
                      scaledPixmap((QSizeF(rect.size()) * scale).toSize(), mode, state, scale));
    }
    QIconEngine *clone() const override { return new GlyphEngine(path_); }

private:
    QString path_;
};

} // namespace

GlyphButton::GlyphButton(QWidget *container, const QString &name, const Rect &rect, const Font &font,
                         const QString &caption, Kind kind)
    : QPushButton(container) {
    place(this, name, rect, Layer::Windowed);
    setAutoDefault(false);
    setUiFont(font);
    setCaption(caption);
    if (kind == Kind::Exit)
        setGlyph(QStringLiteral(":/ui/exit.svg"), {18, 18});
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void GlyphButton::setCaption(const QString &caption) {
    setText(caption);
}

void GlyphButton::setUiFont(const Font &font) {
    setTextFont(this, font, QPalette::ButtonText);
}

void GlyphButton::setGlyph(const QString &path, QSize glyphSize) {
    setIconSize(toWindow(glyphSize));
    setIcon(QIcon(new GlyphEngine(path)));
}

int GlyphButton::captionRoom() const {
    const int glyph = icon().isNull() ? 0 : iconSize().width() + glyphGap;
    return width() - 2 * captionMargin - glyph;
}

QColor GlyphButton::captionColor() const {
    return shownText(palette().color(QPalette::ButtonText), palette().color(QPalette::Button));
}

QFont GlyphButton::captionFont() const {
    return fit_.font(font(), text(), captionRoom());
}

void GlyphButton::paintEvent(QPaintEvent *) {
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

void GlyphButton::keyPressEvent(QKeyEvent *e) {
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
