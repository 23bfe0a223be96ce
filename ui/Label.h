#pragma once
// A label: text drawn on its container's surface, sized to its text unless told otherwise.
#include "ui/Control.h"
#include "ui/Fonts.h"

#include <QLabel>

namespace ui {

class Label : public Clickable<QLabel> {
    Q_OBJECT
public:
    Label(QWidget *container, const QString &name, const Rect &rect, const Font &font,
          const QString &caption = {}, bool autoSize = true);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    void setUiFont(const Font &font);

private:
    bool autoSize_;
};

} // namespace ui
