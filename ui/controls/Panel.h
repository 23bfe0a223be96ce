#pragma once
// A panel: a windowed control with a raised bevel one unscaled pixel wide, a face colour and a centred
// caption. Used as a letter or word tile, a number tile, a figure slot or a container of other controls.
#include "ui/controls/Control.h"
#include "ui/look/CaptionFamily.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"

namespace ui {

class Panel : public Clickable<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption) // as a label's or a button's
public:
    enum class Bevel { Raised, None };

    Panel(QWidget *container, const QString &name, const Rect &rect, QColor color = buttonFace);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    void setUiFont(const Font &font);
    QColor color() const { return color_; }
    void setColor(QColor color);
    void setBevel(Bevel bevel);
    // The font the caption is drawn in: the panel's font, or, where the caption would run into the
    // bevel, its largest smaller pixel height that keeps clear of it.
    QFont captionFont() const;
    // Draws the caption at the height of a family of like captions (ui/look/CaptionFamily.h).
    void joinFamily(std::shared_ptr<CaptionFamily> family);
    // Pixels across the caption may take: the panel less its bevel and a little face on either side.
    int captionRoom() const { return width() - 2 * captionMargin; }
    static constexpr int captionMargin = 3;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void showGround();

    QString caption_;
    QColor color_;
    QColor textColor_ = textColour;
    Bevel bevel_ = Bevel::Raised;
    CaptionFit fit_;
    std::shared_ptr<CaptionFamily> family_;
};

// Draws a raised bevel one unscaled pixel wide around r.
void drawRaisedBevel(class QPainter &p, const QRect &r);

} // namespace ui
