#pragma once
// A push button with a caption in its own font and colour and an optional glyph (a picture left of
// the caption, or alone). The Ignore kind carries the stock glyph of its kind: a small green walking
// figure.
#include "ui/Control.h"
#include "ui/Fonts.h"

#include <QPushButton>

#include <functional>

namespace ui {

class BitBtn : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Custom, Ignore };

    BitBtn(QWidget *container, const QString &name, const Rect &rect, const Font &font,
           const QString &caption = {}, Kind kind = Kind::Custom);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    void setUiFont(const Font &font);
    // A glyph drawn at glyphSize; its transparent parts show the button face.
    void setGlyph(const QString &path, QSize glyphSize);

    std::function<void()> onClick;
};

} // namespace ui
