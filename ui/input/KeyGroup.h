#pragma once
// A group of like controls that the keyboard plays together: a tile row or grid, a picture set, the
// squares of a crossword. The arrow keys move the focus to the nearest shown control of the group in
// their direction: first among those in line with the focused one (in its row for left and right, in
// its column for up and down), then, unless the group keeps to its lines, among the others that lie
// within an eighth of a turn either side of the direction. Home and End go to the group's first and
// last control. At the group's edge an arrow does nothing.
//
// Where the group keeps across moves in order (Arrows::AcrossInOrder), Left and Right go to the
// previous and next shown control in the group's order instead, round again (on from the end of a
// row to the start of the next, as Tab goes), and Up and Down keep to the lines.
// Where Return presses (setReturnPresses), Return and Enter press the focused button of the group
// as a click does.
//
// Tab takes the group as one stop (Tab::Once): it enters the group at the control last focused in it
// (at first, its first control) and goes on to the next stop; or it runs through every control of
// the group (Tab::Through). A control that takes no focus of its own takes it from the keyboard and
// a click. When the focused control is hidden (a picture taken away), the focus goes on to the next
// shown control of the group.
#include "ui/controls/Control.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace ui {

// The controls as one reads them: in rows from the top, each row from the left; a control whose top
// lies less than 32 unscaled pixels below the first of a row is in that row.
std::vector<QWidget *> inReadingOrder(std::vector<QWidget *> controls);

class KeyGroup : public QObject {
    Q_OBJECT
public:
    enum class Tab { Once, Through };
    enum class Arrows { Nearest, InLine, AcrossInOrder };

    // The controls in their order, all of one window (the group lives as long as it).
    explicit KeyGroup(std::vector<QWidget *> controls, Tab tab = Tab::Once, Arrows arrows = Arrows::Nearest);

    const std::vector<QWidget *> &controls() const { return controls_; }
    // Where Tab enters the group.
    QWidget *current() const { return current_; }
    void setCurrent(QWidget *control);
    // The arrows find each control by the place given for it (the card a button answers for, in the
    // group's order), not by its own rectangle.
    void setPlaces(std::vector<QWidget *> places) { places_ = std::move(places); }
    // Or by fixed places in the window's client area, in unscaled pixels: where each stood at first,
    // for controls that the child moves about (letter tiles), so that the arrows keep their order.
    void setFixedPlaces(const std::vector<Rect> &places);
    void setReturnPresses(bool on) { returnPresses_ = on; }
    // The control an arrow leads to from one of the group, or nullptr at the group's edge.
    QWidget *neighbour(const QWidget *from, Direction direction) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool contains(const QObject *o) const;
    QRect placeOf(const QWidget *control) const;                       // in the window
    QWidget *nextShown(const QWidget *after, bool back = false) const; // in the group's order, round again
    QWidget *firstOrLastShown(bool last) const;
    void handOn(QWidget *hidden);

    std::vector<QWidget *> controls_;
    std::vector<Qt::FocusPolicy> own_; // each control's focus policy as the group found it
    std::vector<QWidget *> places_;
    std::vector<QRect> fixedPlaces_; // in the window
    Tab tab_;
    Arrows arrows_;
    bool returnPresses_ = false;
    QPointer<QWidget> current_;
};

} // namespace ui
