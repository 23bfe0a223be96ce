#include "ui/input/AutoDrag.h"

#include "ui/access/FocusMark.h"
#include "ui/controls/Control.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace {

AutoDrag *running = nullptr;

// The window whose ground (client area) w is, if that window takes drags.
Window *groundOf(QWidget *w) {
    auto *form = qobject_cast<Window *>(w->parentWidget());
    return form && form->client() == w && form->onDragOver ? form : nullptr;
}

// The window whose uncovered ground lies at a point of the window, if it takes drags: the topmost
// control there is none, and a part of a control (a text box's viewport) counts as the control.
Window *groundAt(QWidget *window, QPoint inWindow) {
    for (QWidget *w = window->childAt(inWindow); w; w = w->parentWidget()) {
        if (Window *form = groundOf(w))
            return form;
        if (w->isWindow() || isControl(w))
            break;
    }
    return nullptr;
}

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
           type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

bool isPress(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

QPoint unit(Direction d) {
    switch (d) {
    case Direction::Left:
        return {-1, 0};
    case Direction::Right:
        return {1, 0};
    case Direction::Up:
        return {0, -1};
    case Direction::Down:
        return {0, 1};
    }
    return {};
}

} // namespace

AutoDrag::AutoDrag(QWidget *control, Play play) : QObject(control), control_(control), play_(play) {
    control->installEventFilter(this);
}

AutoDrag::~AutoDrag() {
    // The control goes while its drag runs: its handlers may be gone with it.
    if (dragging())
        letGo();
}

AutoDrag *AutoDrag::current() {
    return running;
}

void AutoDrag::abandonIn(const QWidget *window) {
    if (running && running->control_->window() == window)
        running->letGo();
}

void AutoDrag::letGo() {
    const bool wasCarried = carried();
    state_ = State::Idle;
    running = nullptr;
    target_ = nullptr;
    qApp->removeEventFilter(this);
    if (QWidget::mouseGrabber() == control_)
        control_->releaseMouse();
    if (QWidget::keyboardGrabber() == control_)
        control_->releaseKeyboard();
    if (cursorShown_)
        QGuiApplication::restoreOverrideCursor();
    cursorShown_ = false;
    if (wasCarried)
        refreshFocusMark();
}

bool AutoDrag::canStart() const {
    return !running && control_->isVisible() && control_->isEnabled();
}

bool AutoDrag::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (state_ == State::Idle) {
        if (watched != control_)
            return false;
        if (type == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!isActKey(key))
                return false;
            if (!key->isAutoRepeat())
                play_ == Play::Click ? click() : pickUp();
            return true;
        }
        if (!isPress(type))
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The second press of a double click comes as a double-click event: it starts a drag too.
        if (!running)
            start(control_->mapTo(control_->window(), mouse->position().toPoint()));
        return true;
    }
    if (state_ == State::Carried)
        return whileCarried(watched, event);

    // While the button is held this filter also watches the whole application.
    if (isMouseEvent(type) && watched->isWidgetType() && QWidget::mouseGrabber() != control_) {
        finish(End::Cancel); // something else took the mouse
        return false;
    }
    if (watched == control_ && isMouseEvent(type)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = control_->mapTo(control_->window(), mouse->position().toPoint());
        if (type == QEvent::MouseMove)
            dragTo(at);
        else if (type == QEvent::MouseButtonRelease)
            release(at);
        return true;
    }
    if (type == QEvent::KeyPress) { // the drag holds the keyboard: only Esc does anything
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            finish(End::Cancel);
        return true;
    }
    if (type == QEvent::WindowDeactivate && watched == control_->window())
        finish(End::Cancel); // the window lost the mouse along with the focus
    return false;
}

void AutoDrag::start(QPoint inWindow) {
    running = this;
    home_ = control_->pos();
    reachedGround_ = false;
    resumed_ = false;
    if (onStartDrag)
        onStartDrag();
    qApp->installEventFilter(this);
    hold(inWindow);
}

void AutoDrag::hold(QPoint inWindow) {
    state_ = State::Held;
    control_->grabMouse();
    control_->grabKeyboard();
    cursorShown_ = true;
    cursorAccepted_ = false;
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    dragTo(inWindow);
}

void AutoDrag::release(QPoint inWindow) {
    if (inWindow != lastPointer_)
        dragTo(inWindow);
    QWidget *under = control_->window()->childAt(inWindow);
    const bool onItself = under && (under == control_ || control_->isAncestorOf(under));
    if (play_ != Play::Carry || resumed_ || reachedGround_ || !onItself) {
        finish(End::Drop);
        return;
    }
    // A click: the control is picked up, and waits for the next click or key.
    leaveTarget();
    state_ = State::Carried;
    control_->releaseMouse();
    control_->releaseKeyboard();
    QGuiApplication::restoreOverrideCursor();
    cursorShown_ = false;
    lastPointer_ = heldAt();
    refreshFocusMark();
    if (onCarrying)
        onCarrying(Carrying::PickedUp, Direction::Right);
}

QPoint AutoDrag::heldAt() const {
    return control_->mapTo(control_->window(), QPoint(0, 0)) + toWindow(QPoint(50, 50));
}

void AutoDrag::click() {
    if (!canStart())
        return;
    auto *form = qobject_cast<Window *>(control_->window());
    const std::optional<QPoint> drop =
        keyDropAt && form && form->onDragOver ? keyDropAt() : std::optional<QPoint>();
    // As a press and release on the control that goes nowhere: no ground hears of it. Or, where the
    // keys drop it somewhere, as a drag released there.
    if (onStartDrag)
        onStartDrag();
    QWidget *target = nullptr;
    if (drop) {
        running = this;
        form->onDragOver(control_, *drop, DragState::Enter);
        const bool accepted = form->onDragOver(control_, *drop, DragState::Move);
        form->onDragOver(control_, *drop, DragState::Leave);
        running = nullptr;
        target = accepted ? form->client() : nullptr;
    }
    if (onEndDrag)
        onEndDrag(target);
}

void AutoDrag::pickUp() {
    if (play_ != Play::Carry || !canStart())
        return;
    state_ = State::Carried;
    running = this;
    home_ = control_->pos();
    reachedGround_ = false;
    resumed_ = false;
    accepted_ = false;
    lastPointer_ = heldAt();
    if (onStartDrag)
        onStartDrag();
    qApp->installEventFilter(this);
    refreshFocusMark();
    if (onCarrying)
        onCarrying(Carrying::PickedUp, Direction::Right);
}

bool AutoDrag::halfInside() const {
    const QWidget *client = control_->parentWidget();
    const QRect in = QRect(QPoint(0, 0), client->size()) & control_->geometry();
    const long long whole = 1LL * control_->width() * control_->height();
    return 2LL * in.width() * in.height() >= whole;
}

bool AutoDrag::carry(Direction direction, bool large) {
    if (!carried())
        return false;
    QWidget *window = control_->window();
    auto *form = qobject_cast<Window *>(window);
    if (!form)
        return false;
    const QRect inside(form->client()->mapTo(window, QPoint(0, 0)), form->client()->size());
    const QPoint d = unit(direction);
    const QPoint was = control_->pos(), from = lastPointer_;
    // The whole step at once, as far as the window's edge lets the pointer go.
    int step = toWindow(large ? largeKeyStep : keyStep);
    while (step > 0 && !inside.contains(from + d * step))
        --step;
    if (step > 0) {
        dragTo(from + d * step, true);
        if (!halfInside() && control_->pos() != was) {
            // Back by as much as took the control out of sight, as it went with the pointer.
            const QPoint moved = control_->pos() - was;
            const QRect in = QRect(QPoint(0, 0), control_->parentWidget()->size()) & control_->geometry();
            const bool across = d.x() != 0;
            const int along = across ? in.width() : in.height(), other = across ? in.height() : in.width();
            const long long whole = 1LL * control_->width() * control_->height();
            const int needed = other > 0 ? int((whole + 2LL * other - 1) / (2LL * other)) : 1 << 20;
            step = std::abs(across ? moved.x() : moved.y()) - (needed - along);
            dragTo(from + d * std::max(step, 0), true);
            if (!halfInside())
                dragTo(from, true);
        }
    }
    const bool moved = control_->pos() != was;
    if (onCarrying)
        onCarrying(moved ? Carrying::Moved : Carrying::Stopped, direction);
    return moved;
}

void AutoDrag::putDown() {
    if (!carried())
        return;
    finish(End::Drop);
    if (onCarrying)
        onCarrying(Carrying::PutDown, Direction::Right);
}

void AutoDrag::putBack() {
    if (!carried())
        return;
    leaveTarget(); // the ground hears of the drag's end first, as it would
    control_->move(home_);
    finish(End::Cancel);
    if (onCarrying)
        onCarrying(Carrying::PutBack, Direction::Right);
}

bool AutoDrag::whileCarried(QObject *watched, QEvent *event) {
    // This filter watches the whole application while the control is carried.
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    QWidget *window = control_->window();
    if (type == QEvent::KeyPress && w->window() == window) {
        auto *key = static_cast<QKeyEvent *>(event);
        // An arrow, with Shift or Ctrl for the large step.
        const Qt::KeyboardModifiers large = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        const QKeyEvent plain(key->type(), key->key(), key->modifiers() & ~large);
        if (const std::optional<Direction> d = arrowOf(&plain)) {
            carry(*d, large != Qt::NoModifier);
            return true;
        }
        if (isActKey(key)) {
            if (!key->isAutoRepeat())
                putDown();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            putBack();
            return true;
        }
        return false;
    }
    if (isPress(type) && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The next click: on the ground it puts the control there; anywhere else it is put down
        // first and the press goes on to where it was made.
        const QPoint at = w->mapTo(w->window(), static_cast<QMouseEvent *>(event)->position().toPoint());
        if (w->window() != window) {
            finish(End::Drop);
            return false;
        }
        if (w == control_ || control_->isAncestorOf(w)) {
            // Held again: let go in place it is put down there, dragged on it goes as a drag.
            resumed_ = true;
            hold(at);
            return true;
        }
        if (groundAt(window, at)) {
            dragTo(at);
            finish(End::Drop);
            return true;
        }
        finish(End::Drop);
        return false;
    }
    if (type == QEvent::FocusOut && w == control_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            finish(End::Drop);
        return false;
    }
    if ((type == QEvent::WindowDeactivate && w == window) || (type == QEvent::Hide && w == control_))
        finish(End::Cancel);
    return false;
}

void AutoDrag::dragTo(QPoint inWindow, bool overGround) {
    lastPointer_ = inWindow;
    QWidget *window = control_->window();
    Window *target = groundAt(window, inWindow);
    if (overGround) {
        auto *form = qobject_cast<Window *>(window);
        target = form ? groundOf(form->client()) : nullptr;
    }

    DragState state = DragState::Move;
    if (target != target_) {
        leaveTarget();
        target_ = target;
        state = DragState::Enter;
    }
    if (target_) {
        reachedGround_ = true;
        lastOverTarget_ = toUnscaled(target_->client()->mapFrom(window, inWindow));
        accepted_ = target_->onDragOver(control_, lastOverTarget_, state);
    }
    showAccepted(target_ && accepted_);
}

void AutoDrag::leaveTarget() {
    if (target_ && target_->onDragOver)
        target_->onDragOver(control_, lastOverTarget_, DragState::Leave);
    target_ = nullptr;
    accepted_ = false;
}

void AutoDrag::showAccepted(bool accepted) {
    if (!cursorShown_ || accepted == cursorAccepted_)
        return;
    cursorAccepted_ = accepted;
    QGuiApplication::changeOverrideCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void AutoDrag::finish(End how) {
    QWidget *target = how == End::Drop && accepted_ && target_ ? target_->client() : nullptr;
    leaveTarget();
    letGo();
    if (onEndDrag)
        onEndDrag(target);
}

} // namespace ui
