#pragma once
// The automatic drag mode of a control, and the controls that accept such drags.
//
// A left press on a control in automatic drag mode starts a drag at once: there is no movement
// threshold and the control's own click handling never sees the press. The start-drag handler runs
// first. While the button is held the control holds the mouse (Qt's mouse grab) and every pointer
// move finds the topmost control under the pointer in the control's window, the dragged control
// included, each control by its whole rectangle. Only the window's uncovered ground, where the window
// has a drag-over handler (Form::onDragOver), is told of the drag: on entering, on every move over it
// and on leaving, with the pointer in its client coordinates, in layout pixels (a leave carries the
// last position that was over it); it accepts when its handler says so. Anywhere else the drag is
// refused and the pointer shows the refusing shape.
//
// A release of a mouse button, Esc, or the loss of the mouse grab ends the drag; then the end-drag
// handler runs, with the control that accepted the release as target, or with none.
#include "ui/Form.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMouseEvent;

namespace ui {

class AutoDrag : public QObject {
    Q_OBJECT
public:
    // Puts the control into automatic drag mode for as long as both live.
    explicit AutoDrag(QWidget *control);
    ~AutoDrag() override;

    std::function<void()> onStartDrag;
    std::function<void(QWidget *target)> onEndDrag; // target: the accepting ground, or nullptr

    QWidget *control() const { return control_; }
    bool dragging() const { return dragging_; }

    // The drag that runs now, if any: only one runs at a time.
    static AutoDrag *current();
    // Ends a drag that runs in the window without telling anyone: the window is going away.
    static void abandonIn(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class End { Drop, Cancel };

    void start(QPoint inWindow);
    void dragTo(QPoint inWindow);
    void finish(End how);
    void leaveTarget();
    void showAccepted(bool accepted);
    void letGo(); // of the mouse, the keyboard and the pointer's shape

    QWidget *control_;
    bool dragging_ = false;
    bool accepted_ = false;       // by the target, at the last notification
    bool cursorAccepted_ = false; // what the pointer shows
    QPointer<Form> target_;       // the window whose ground is under the pointer, if it takes drags
    QPoint lastOverTarget_;       // in the target's client area, in layout pixels
    QPoint lastPointer_;          // in the window's coordinates
};

} // namespace ui
