#pragma once
// A plain push button: a caption, in the window's font unless told otherwise, and no glyph.
#include "ui/controls/GlyphButton.h"

namespace ui {

class Button : public GlyphButton {
    Q_OBJECT
public:
    Button(QWidget *container, const QString &name, const Rect &rect, const QString &caption,
           const Font &font = {})
        : GlyphButton(container, name, rect, font, caption) {}
};

} // namespace ui
