/*
 * Moves parts by their top-left corners, sizes unchanged, and remembers where each drag began.
 */
#include "shipyard/rules/Yard.h"

#include <utility>

namespace shipyard {

Yard::Yard(QList<QRect> starts) : places_(std::move(starts)) {
    for (const QRect &r : places_)
        homes_.append(r.topLeft());
}

void Yard::pickUp(qsizetype part) {
    homes_[part] = places_[part].topLeft();
}

void Yard::dragTo(qsizetype part, QPoint pointer) {
    // A pointer at (300, 200) puts the corner at (250, 150).
    places_[part].moveTopLeft(pointer - grip);
}

void Yard::putBack(qsizetype part) {
    places_[part].moveTopLeft(homes_[part]);
}

} // namespace shipyard
