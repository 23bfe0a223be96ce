#pragma once
// A panel: a windowed control with a raised one-pixel bevel, a face colour and a centred caption.
// Used as a letter or word tile, a number tile, a figure slot or a container of other controls.
#include "ui/Colors.h"
#include "ui/Control.h"
#include "ui/Fonts.h"

namespace ui {

class Panel : public Clickable<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption) // as a label's or a button's
public:
    enum class Bevel { Raised, None };

    Panel(QWidget *container, const QString &name, const Rect &rect, QColor color = clBtnFace);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    void setUiFont(const Font &font);
    QColor color() const { return color_; }
    void setColor(QColor color);
    void setBevel(Bevel bevel);
    // A caption wider than the panel (less a small margin on either side) is drawn in the largest
    // smaller pixel height that fits, so that no letter runs into the bevel. Off by default.
    void setShrinkCaptionToFit(bool shrink);
    // The font the caption is drawn in: the panel's font, or its shrunk form.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString caption_;
    QColor color_;
    QColor textColor_ = clWindowText;
    Bevel bevel_ = Bevel::Raised;
    bool shrinkToFit_ = false;
};

// Draws a one-pixel raised bevel around r.
void drawRaisedBevel(class QPainter &p, const QRect &r);

} // namespace ui
