#pragma once
// A push button with a caption in its own font and colour and an optional glyph (a picture left of
// the caption, or alone). The Exit kind is an exit button: it carries a small green walking figure
// beside its caption. With the keyboard focus, Space and Return press it as a click does.
#include "ui/controls/Control.h"
#include "ui/look/Fonts.h"

#include <QPushButton>

#include <functional>

namespace ui {

class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Plain, Exit };

    GlyphButton(QWidget *container, const QString &name, const Rect &rect, const Font &font,
                const QString &caption = {}, Kind kind = Kind::Plain);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    void setUiFont(const Font &font);
    // A glyph drawn at glyphSize (in unscaled pixels); its transparent parts show the button face.
    // Drawn when first shown, at the pixel ratio of the screen the button is shown on, and again
    // wherever that ratio changes (the window moved to another screen, or the desktop's scale
    // changed).
    void setGlyph(const QString &path, QSize glyphSize);

    // The font the caption is drawn in: the button's font, or, where the caption would run into the
    // bevel, its largest smaller pixel height that keeps clear of it beside the glyph.
    QFont captionFont() const;
    // Pixels across the caption may take: the button less its bevel and a pixel on either side, and
    // less the glyph and its gap where it has one.
    int captionRoom() const;
    // The colour the caption is drawn in on the button's face.
    QColor captionColor() const;
    static constexpr int captionMargin = 3;
    static constexpr int glyphGap = 4;

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    CaptionFit fit_;
};

} // namespace ui
