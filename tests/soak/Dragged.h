#pragma once
// What the drag games share in their soaks: where a dragged control may be after an event, the
// stacking of a window's controls, and a child's drag of a control to a place.
#include "Soak.h"
#include "ui/platform/Pixels.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace soak {

// A dragged control is where it was, or with its top-left corner 50 unscaled pixels left of and above
// a place the pointer was during the event (the pointer taken to unscaled pixels, as the drag
// reports it, and the corner back to the window's, as the control is placed).
inline bool placedByDrag(const QWidget *control, QPoint before, const Step &step) {
    const QPoint now = control->pos();
    if (now == before)
        return true;
    const QWidget *container = control->parentWidget();
    return std::any_of(step.trail.begin(), step.trail.end(), [&](QPoint global) {
        return ui::toWindow(ui::toUnscaled(container->mapFromGlobal(global)) - QPoint(50, 50)) == now;
    });
}

// The controls of a container from the bottom of the stack to its top.
inline std::vector<const QWidget *> stacking(const QWidget *container) {
    std::vector<const QWidget *> order;
    for (const QObject *o : container->children())
        if (o->isWidgetType() && !static_cast<const QWidget *>(o)->isWindow())
            order.push_back(static_cast<const QWidget *>(o));
    return order;
}

// Presses the control at its centre and moves the pointer in steps of at most 40 pixels until it is
// `to` (in unscaled pixels of the control's container), then lets go.
inline void dragTo(Input &input, QWidget *control, QPoint to) {
    const QWidget *container = control->parentWidget();
    QPoint at = control->mapToGlobal(control->rect().center());
    const QPoint end = container->mapToGlobal(ui::toWindow(to));
    input.separate();
    input.press(at);
    while (at != end) {
        const QPoint d = end - at;
        at += QPoint(std::clamp(d.x(), -40, 40), std::clamp(d.y(), -40, 40));
        input.move(at);
    }
    input.release(at);
}

} // namespace soak
