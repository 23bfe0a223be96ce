#include "ui/AutoDrag.h"

#include "ui/Control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace {

AutoDrag *running = nullptr;

// The window whose ground (client area) w is, if that window takes drags.
Form *groundOf(QWidget *w) {
    auto *form = qobject_cast<Form *>(w->parentWidget());
    return form && form->client() == w && form->onDragOver ? form : nullptr;
}

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
           type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

} // namespace

AutoDrag::AutoDrag(QWidget *control) : QObject(control), control_(control) {
    control->installEventFilter(this);
}

AutoDrag::~AutoDrag() {
    // The control goes while its drag runs: its handlers may be gone with it.
    if (dragging_)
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
    dragging_ = false;
    running = nullptr;
    target_ = nullptr;
    qApp->removeEventFilter(this);
    if (QWidget::mouseGrabber() == control_)
        control_->releaseMouse();
    if (QWidget::keyboardGrabber() == control_)
        control_->releaseKeyboard();
    QGuiApplication::restoreOverrideCursor();
}

bool AutoDrag::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (!dragging_) {
        if (watched != control_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The second press of a double click comes as a double-click event: it starts a drag too.
        if (!running)
            start(control_->mapTo(control_->window(), mouse->position().toPoint()));
        return true;
    }

    // While the drag runs this filter also watches the whole application.
    if (isMouseEvent(type) && watched->isWidgetType() && QWidget::mouseGrabber() != control_) {
        finish(End::Cancel); // something else took the mouse
        return false;
    }
    if (watched == control_ && isMouseEvent(type)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = control_->mapTo(control_->window(), mouse->position().toPoint());
        if (type == QEvent::MouseMove) {
            dragTo(at);
        } else if (type == QEvent::MouseButtonRelease) {
            if (at != lastPointer_)
                dragTo(at);
            finish(End::Drop);
        }
        return true;
    }
    if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        finish(End::Cancel);
        return true;
    }
    if (type == QEvent::WindowDeactivate && watched == control_->window())
        finish(End::Cancel); // the window lost the mouse along with the focus
    return false;
}

void AutoDrag::start(QPoint inWindow) {
    dragging_ = true;
    running = this;
    if (onStartDrag)
        onStartDrag();
    qApp->installEventFilter(this);
    control_->grabMouse();
    control_->grabKeyboard();
    cursorAccepted_ = false;
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    dragTo(inWindow);
}

void AutoDrag::dragTo(QPoint inWindow) {
    lastPointer_ = inWindow;
    QWidget *window = control_->window();
    // The topmost control under the pointer; a part of a control (a text box's viewport) counts as
    // the control itself, and only the ground of a window that takes drags is a target.
    QWidget *under = window->childAt(inWindow);
    Form *target = nullptr;
    for (QWidget *w = under; w; w = w->parentWidget()) {
        if ((target = groundOf(w)))
            break;
        if (w->isWindow() || isControl(w))
            break;
    }

    DragState state = DragState::Move;
    if (target != target_) {
        leaveTarget();
        target_ = target;
        state = DragState::Enter;
    }
    if (target_) {
        lastOverTarget_ = toLayout(target_->client()->mapFrom(window, inWindow));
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
    if (accepted == cursorAccepted_)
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
