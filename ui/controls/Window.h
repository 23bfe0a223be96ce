#pragma once
// A window. Its controls live in client(), the client area, in which their places are given (in
// unscaled pixels).
// The first window created is the program's main window: closing it ends the program; closing any
// other window only hides it.
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"

#include <QWidget>

#include <functional>

namespace ui {

enum class DragState { Enter, Move, Leave };

class Window : public QWidget {
    Q_OBJECT
public:
    enum class Placement {
        ScreenCenter, // centred at its first showing, back where it was last when shown again
        Given,        // at the place setOuterGeometry gives
        Maximized,    // opens maximized; restores to that place and size
    };

    explicit Window(const QString &name);
    ~Window() override;

    QWidget *client() const { return client_; }

    // The client area's size in unscaled pixels, for a window that the desktop may not resize.
    void setFixedClientSize(int width, int height);
    // The window's place on the screen and its outer size, frame included (a frame of
    // frameBorder and frameTitleBar, whatever the desktop draws): the size in unscaled pixels,
    // the place in the screen's. The programs' windows were sized with such a frame, which their
    // tables keep.
    void setOuterGeometry(int left, int top, int outerWidth, int outerHeight);
    void setPlacement(Placement placement) { placement_ = placement; }
    Placement placement() const { return placement_; }
    // A title bar with no text, no system menu and no minimise, maximise or close button, asked of
    // the window manager in the ways the common ones honour. Where one offers a close all the same,
    // onCloseFromDesktop says what it does; where one offers a minimise all the same (openbox keeps
    // its button whatever the hints say), the window comes straight back: with no taskbar to bring
    // it back from, the program would run on with no window on the screen.
    void setNoTitleButtons();
    // Runs when the desktop (the window manager's close) closes the window, before it hides; not
    // when the program closes it with closeByProgram().
    std::function<void()> onCloseFromDesktop;

    void setColor(QColor color);
    QColor color() const { return color_; }
    void setWindowFont(const Font &font);
    // A menu bar across the top of the window, above the client area, as high as it needs to be.
    // Called again after the bar's items change.
    void setMenuBar(QWidget *bar);

    void showAndActivate();
    void closeByProgram();

    // The control that has the keyboard focus when the window is first shown: the first thing a child
    // acts on (never Exit, where a stray Space would end the program).
    void setFirstFocus(QWidget *control) { firstFocus_ = control; }
    QWidget *firstFocus() const { return firstFocus_; }

    bool isMainWindow() const;

    // What the window asks of the child (its title lines and instruction, as one sentence): a screen
    // reader is told it (ui/access/Announce.h) each time the window is shown, once it has the focus.
    void setTask(const QString &task) { task_ = task; }
    QString task() const { return task_; }

    // The window's drag-over handler, if it takes drags on its ground (see AutoDrag): the dragged
    // control, the pointer in the client area (in unscaled pixels), and the state. Returns whether it accepts
    // the drag.
    std::function<bool(QWidget *source, QPoint at, DragState state)> onDragOver;

    // The frame around the client area that setOuterGeometry's outer size includes: a border of
    // 4 pixels on each side and a title bar of 19 above, the classic desktop's frame.
    static constexpr int frameBorder = 4;
    static constexpr int frameTitleBar = 19;

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    // Space at the top of the window taken before the client area (a menu bar).
    void setClientTop(int top);

private:
    int menuBarHeight(); // lays the menu bar out across the window's width
    void placeOnScreen();
    void fitLabels();

    QWidget *client_;
    QColor color_ = buttonFace;
    Placement placement_ = Placement::ScreenCenter;
    QPoint givenPlace_;
    bool noTitleButtons_ = false;
    bool closingByProgram_ = false;
    bool shownOnce_ = false;
    int clientTop_ = 0;
    QWidget *menuBar_ = nullptr;
    QWidget *firstFocus_ = nullptr;
    QString task_;
    bool taskPending_ = false; // shown, and the task not yet told
};

} // namespace ui
