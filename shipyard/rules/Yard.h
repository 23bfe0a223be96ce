#pragma once
// The ship game's rules, apart from its window: the parts and where each lies. A dragged part goes
// where the pointer puts it, its top-left corner 50 pixels left of and above the pointer whatever the
// part's size, anywhere, past the window's edges too; a drag put back returns it to where that drag
// began. The game never judges where the parts lie: any ship the child builds is the ship.
#include <QList>
#include <QPoint>
#include <QRect>

namespace shipyard {

class Yard {
public:
    // Where the pointer holds a dragged part: this far right of and below its top-left corner.
    static constexpr QPoint grip{50, 50};

    // The parts where they lie at the start, in stacking order: later ones lie above earlier ones.
    explicit Yard(QList<QRect> starts);

    qsizetype count() const { return places_.size(); }
    QRect place(qsizetype part) const { return places_[part]; }

    void pickUp(qsizetype part);                 // a drag of the part begins
    void dragTo(qsizetype part, QPoint pointer); // the pointer that drags it is there
    void putBack(qsizetype part);                // the drag is undone: back where it began

private:
    QList<QRect> places_;
    QList<QPoint> homes_; // where each part's last drag began
};

} // namespace shipyard
