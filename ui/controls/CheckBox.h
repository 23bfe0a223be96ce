#pragma once
// A check box: a switch with its caption beside it, on or off, turned by a click, a tap or Space.
// Its box is drawn as large as its caption's letters, so that it can be seen and hit on a
// whiteboard; a click anywhere on the control turns it.
#include "ui/controls/Control.h"
#include "ui/look/Fonts.h"

#include <QCheckBox>

#include <functional>

namespace ui {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget *container, const QString &name, const Rect &rect, const Font &font,
             const QString &caption);

    QString caption() const { return text(); }
    bool checked() const { return isChecked(); }
    void setChecked(bool on) { QCheckBox::setChecked(on); }

    // The box's side, in the windows' pixels, and the caption's font where it has room to the
    // right of the box.
    int boxSide() const;
    QFont captionFont() const;

    // Runs after every turn of the switch by the child.
    std::function<void()> onClick;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *e) override;

private:
    CaptionFit fit_;
};

} // namespace ui
