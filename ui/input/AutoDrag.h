#pragma once
// The automatic drag mode of a control, and the controls that accept such drags.
//
// A left press on a control in automatic drag mode starts a drag at once: there is no movement
// threshold and the control's own click handling never sees the press. The start-drag handler runs
// first. While the button is held the control holds the mouse (Qt's mouse grab) and every pointer
// move finds the topmost control under the pointer in the control's window, the dragged control
// included, each control by its whole rectangle. Only the window's uncovered ground, where the window
// has a drag-over handler (Window::onDragOver), is told of the drag: on entering, on every move over it
// and on leaving, with the pointer in its client coordinates, in unscaled pixels (a leave carries the
// last position that was over it); it accepts when its handler says so. Anywhere else the drag is
// refused and the pointer shows the refusing shape.
//
// A release of a mouse button, Esc, or the loss of the mouse grab ends the drag; then the end-drag
// handler runs, with the control that accepted the release as target, or with none.
//
// Play without holding a button down, by the keyboard (while the control has the focus), a single
// pointer or assistive technology, as the control's Play says:
// - Click: Space or Return is a click on the control, a drag that ends where it began: the
//   start-drag handler, then the end-drag handler with no target.
// - Carry: a click on the control (a press and release on it that took the pointer to no ground)
//   picks it up, and so do Space and Return. A carried control goes where a drag would take it:
//   the next click on uncovered ground puts it down as a drag released there would; a click on the
//   control itself puts it down where it is (a press on it that moves on is a drag as any other);
//   a click anywhere else puts it down and goes on to where it was made. An arrow key moves the
//   pointer that holds it (at first 50 unscaled pixels right of and below its top-left corner) that
//   way by keyStep unscaled pixels (largeKeyStep with Shift or Ctrl held) at once, and the window's
//   ground is told of the pointer there as if nothing lay over it: so a control that follows the
//   pointer moves by the same step each time, over the other controls too. The pointer stays in the
//   window, and goes no further than keeps at least half of the control inside it: a control is
//   never carried, and so never put down, mostly out of sight. Space or Return puts the control
//   down, Escape puts it back where it was picked up; taking the focus from it puts it down, taking
//   the window ends its drag.
#include "ui/controls/Control.h"
#include "ui/controls/Window.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMouseEvent;

namespace ui {

class AutoDrag : public QObject {
    Q_OBJECT
public:
    enum class Play { Click, Carry };
    static constexpr int keyStep = 16;      // unscaled pixels an arrow carries a control
    static constexpr int largeKeyStep = 64; // the same with Shift or Ctrl held

    // Puts the control into automatic drag mode for as long as both live.
    explicit AutoDrag(QWidget *control, Play play = Play::Click);
    ~AutoDrag() override;

    std::function<void()> onStartDrag;
    std::function<void(QWidget *target)> onEndDrag; // target: the accepting ground, or nullptr

    // What playing a carried control without the mouse did to it, after it was done: for a screen
    // reader to be told. The direction is that of a move (Moved) or of a move the window's edge
    // stopped (Stopped).
    enum class Carrying { PickedUp, Moved, Stopped, PutDown, PutBack };
    std::function<void(Carrying what, Direction direction)> onCarrying;
    // Where a control played by clicks lands when the keys (or assistive technology) click it: a
    // point of the window's client area, in unscaled pixels, that the ground is told of as a drag
    // released there, before the end-drag handler runs with the ground as its target. Unset, or
    // nothing: the click goes nowhere, as a press and release on the control.
    std::function<std::optional<QPoint>()> keyDropAt;

    QWidget *control() const { return control_; }
    Play play() const { return play_; }
    bool dragging() const { return state_ != State::Idle; } // held or carried
    bool carried() const { return state_ == State::Carried; }

    // Play without the mouse, as the keys do it (and assistive technology's actions): a click
    // (Play::Click), or picking up, carrying one step, putting down and putting back (Play::Carry).
    // Each does nothing where it does not apply (a hidden control, another drag running).
    void click();
    void pickUp();
    bool carry(Direction direction, bool large = false); // whether the control moved
    void putDown();
    void putBack();

    // The drag that runs now, if any: only one runs at a time.
    static AutoDrag *current();
    // Ends a drag that runs in the window without telling anyone: the window is going away.
    static void abandonIn(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Held, Carried };
    enum class End { Drop, Cancel };

    bool canStart() const;
    void start(QPoint inWindow);
    void hold(QPoint inWindow); // the button is down on the control
    void release(QPoint inWindow);
    bool whileCarried(QObject *watched, QEvent *event);
    // overGround: the pointer is over the window's ground whatever lies on it (a key's step).
    void dragTo(QPoint inWindow, bool overGround = false);
    bool halfInside() const; // at least half of the control lies within its window's client area
    void finish(End how);
    void leaveTarget();
    void showAccepted(bool accepted);
    void letGo();          // of the mouse, the keyboard and the pointer's shape
    QPoint heldAt() const; // the point a carried control is held at, in the window

    QWidget *control_;
    Play play_;
    State state_ = State::Idle;
    bool accepted_ = false;       // by the target, at the last notification
    bool reachedGround_ = false;  // some notification of this drag went to a window's ground
    bool resumed_ = false;        // the button went down on the control while it was carried
    bool cursorShown_ = false;    // the drag sets the pointer's shape
    bool cursorAccepted_ = false; // what the pointer shows
    QPointer<Window> target_;     // the window whose ground is under the pointer, if it takes drags
    QPoint lastOverTarget_;       // in the target's client area, in unscaled pixels
    QPoint lastPointer_;          // in the window's coordinates
    QPoint home_;                 // where the control was when the drag began
};

} // namespace ui
