#pragma once
// A plain push button: a caption, in the window's font unless told otherwise, and no glyph.
#include "ui/BitBtn.h"

namespace ui {

class Button : public BitBtn {
    Q_OBJECT
public:
    Button(QWidget *container, const QString &name, const Rect &rect, const QString &caption,
           const Font &font = {})
        : BitBtn(container, name, rect, font, caption) {}
};

} // namespace ui
