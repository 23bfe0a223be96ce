#pragma once
// Drags as a child makes them: a mouse button or a finger held down on a window, moved about and
// let go, with every event delivered the way the platform delivers it.
//
// The events go through the window (QTest's QWindow overloads), not to a widget: that is the path on
// which the mouse grab, the topmost widget under the pointer and the held button take effect. QTest's
// QWidget overloads would hand a move straight to the widget named, past the grab, and on the
// offscreen platform a move sent that way while no QTest press is pending carries no button at all.
// Points are in the client area of the form, in unscaled pixels, as the tables give them (the same as
// the window's pixels unless the windows are drawn smaller). A press at the window's point (0, 0)
// would be taken by QTest for "the centre": keep away from that one point.
#include "ui/controls/Window.h"
#include "ui/platform/Pixels.h"

#include <QPointingDevice>
#include <QTest>

#include <initializer_list>

namespace support {

class Pointer {
public:
    explicit Pointer(const ui::Window *form) : form_(form) {}

    void press(QPoint at) { QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(at)); }
    void moveTo(QPoint at) { QTest::mouseMove(window(), inWindow(at)); }
    void moveThrough(std::initializer_list<QPoint> path) {
        for (QPoint at : path)
            moveTo(at);
    }
    void release(QPoint at) { QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(at)); }
    void escape() { QTest::keyClick(window(), Qt::Key_Escape); }

    // A whole drag: press, move along the path, release where the path ends.
    void drag(QPoint from, std::initializer_list<QPoint> path) {
        press(from);
        moveThrough(path);
        release(path.size() ? *(path.end() - 1) : from);
    }

    QPoint inWindow(QPoint clientPoint) const {
        return form_->client()->mapTo(form_, ui::toWindow(clientPoint));
    }
    QWindow *window() const { return form_->windowHandle(); }

private:
    const ui::Window *form_;
};

// The centre of a control, in its container, in unscaled pixels.
inline QPoint centreOf(const QWidget *control) {
    return ui::toUnscaled(control->geometry().center());
}

// Where a control's top-left corner lies in its container, in unscaled pixels.
inline QPoint layoutPos(const QWidget *control) {
    return ui::toUnscaled(control->pos());
}

// A finger on a touch screen (a whiteboard): Qt turns touches that no widget takes into mouse events.
class Finger {
public:
    explicit Finger(ui::Window *form) : form_(form), screen_(device()) {}

    void press(QPoint at) { QTest::touchEvent(form_, screen_).press(0, inForm(at), form_); }
    void moveTo(QPoint at) { QTest::touchEvent(form_, screen_).move(0, inForm(at), form_); }
    void release(QPoint at) { QTest::touchEvent(form_, screen_).release(0, inForm(at), form_); }
    void tap(QPoint at) {
        press(at);
        release(at);
    }
    // A tap on a control, at its centre unless told where (in the control's own coordinates).
    void tap(const QWidget *control, QPoint at = {}) {
        if (at.isNull())
            at = control->rect().center();
        tap(ui::toUnscaled(form_->client()->mapFromGlobal(control->mapToGlobal(at))));
    }

private:
    // One touch screen for the whole test run: Qt keeps every device it is told of.
    static QPointingDevice *device() {
        static QPointingDevice *const screen = QTest::createTouchDevice();
        return screen;
    }

    QPoint inForm(QPoint clientPoint) const {
        return form_->client()->mapTo(form_, ui::toWindow(clientPoint));
    }
    ui::Window *form_;
    QPointingDevice *screen_;
};

} // namespace support
