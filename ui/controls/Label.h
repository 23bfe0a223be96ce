#pragma once
// A label: text drawn on its container's surface, sized to its text unless told otherwise.
//
// Its text keeps clear of the controls beside it and within its container: where the label's font
// would carry it into the next control on its line or past the container's edge (a substitute face
// may run wider than the face it stands for), the text is drawn at the largest smaller
// pixel height that stays clear. A label that keeps its rectangle keeps its text inside it.
#include "ui/controls/Control.h"
#include "ui/look/Fonts.h"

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
    bool autoSize() const { return autoSize_; }
    // The text keeps its font's size however far it reaches: a label with no width limit, whose text
    // (a word the child builds) may run on beneath the controls beside it.
    void setNoWidthLimit();

    // The font the text is drawn in: the label's font, or its fitted form.
    QFont captionFont() const;
    // Pixels across the text may take from where it starts.
    int captionRoom() const;
    // Measures the text again against the controls around it (the window calls it when it is first
    // shown, once all its controls exist).
    void refit();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void sizeToText();
    int roomBeside() const;
    // Where the letters of the text lie in the container, drawn in that font from the label's left.
    QRect inkRect(const QFont &font) const;

    bool autoSize_;
    bool noWidthLimit_ = false;
    int room_ = 0;
    CaptionFit fit_;
};

} // namespace ui
