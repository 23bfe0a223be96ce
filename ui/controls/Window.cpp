#include "ui/controls/Window.h"

#include "ui/access/Announce.h"
#include "ui/access/Contrast.h"
#include "ui/controls/Control.h"
#include "ui/controls/Label.h"
#include "ui/input/AutoDrag.h"
#include "ui/platform/Application.h"
#include "ui/platform/Pixels.h"
#include "ui/platform/Scale.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ui {

Window::Window(const QString &name) : QWidget(nullptr), client_(new QWidget(this)) {
    setObjectName(name);
    client_->setObjectName(QStringLiteral("client"));
    setAutoFillBackground(true);
    setColor(buttonFace);
    setWindowFont({});
    Application::registerWindow(this);
}

Window::~Window() {
    AutoDrag::abandonIn(this); // its handlers belong to the window that is going
    Application::unregisterWindow(this);
}

bool Window::isMainWindow() const {
    return Application::mainWindow() == this;
}

void Window::setFixedClientSize(int width, int height) {
    setFixedSize(toWindow(width), toWindow(height) + clientTop_);
    setClientTop(clientTop_);
}

void Window::setOuterGeometry(int left, int top, int outerWidth, int outerHeight) {
    resize(toWindow(QSize(outerWidth - 2 * frameBorder, outerHeight - 2 * frameBorder - frameTitleBar)));
    setClientTop(clientTop_);
    givenPlace_ = {left, top};
    move(left, top);
    placement_ = placement_ == Placement::Maximized ? Placement::Maximized : Placement::Given;
}

void Window::setNoTitleButtons() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // An empty title would show the program's name (Qt puts it in for an empty one) or a window
    // manager's own words for a window without a name ("Unnamed Window"): a blank is what shows none.
    setWindowTitle(QStringLiteral(" "));
    noTitleButtons_ = true;
}

namespace {

// The motif window manager hints: a title bar and border only, and only moving the window. Qt's own
// hints for a title without buttons leave the decorations out and only bar the close, which some
// window managers (openbox) do not heed.
void askForBareTitleBar(QWidget *window) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) // another platform (offscreen has the interface without a connection)
        return;
    const char *name = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!atom)
        return;
    enum : uint32_t {
        hintFunctions = 1,
        hintDecorations = 2,
        functionMove = 4,
        decorBorder = 2,
        decorTitle = 8
    };
    const uint32_t hints[5] = {hintFunctions | hintDecorations, functionMove, decorBorder | decorTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom,
                        atom->atom, 32, 5, hints);
    std::free(atom);
}

} // namespace

void Window::setColor(QColor color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, shownGround(color));
    setPalette(p);
}

void Window::setWindowFont(const Font &font) {
    setTextFont(this, font, QPalette::WindowText);
}

void Window::setMenuBar(QWidget *bar) {
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    setClientTop(menuBarHeight());
}

int Window::menuBarHeight() {
    const int height = menuBar_->heightForWidth(width());
    menuBar_->setGeometry(0, 0, width(), height > 0 ? height : menuBar_->sizeHint().height());
    return menuBar_->height();
}

void Window::setClientTop(int top) {
    clientTop_ = top;
    client_->setGeometry(0, top, width(), height() - top);
}

void Window::resizeEvent(QResizeEvent *e) {
    if (menuBar_)
        clientTop_ = menuBarHeight();
    client_->setGeometry(0, clientTop_, width(), height() - clientTop_);
    QWidget::resizeEvent(e);
}

void Window::closeByProgram() {
    closingByProgram_ = true;
    close();
    closingByProgram_ = false;
}

void Window::fitLabels() {
    for (Label *label : findChildren<Label *>())
        label->refit();
}

void Window::placeOnScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size() + desktopFrame();
    QPoint at = placement_ == Placement::ScreenCenter
                    ? area.center() - QPoint(outer.width() / 2, outer.height() / 2)
                    : givenPlace_;
    // Where the window does not fit at its place, it moves inside the screen's available area as far
    // as its size allows; its top-left corner stays on the screen.
    at.setX(std::max(std::min(at.x(), area.x() + area.width() - outer.width()), area.x()));
    at.setY(std::max(std::min(at.y(), area.y() + area.height() - outer.height()), area.y()));
    move(at);
}

void Window::showAndActivate() {
    taskPending_ = !task_.isEmpty();
    if (!shownOnce_) {
        shownOnce_ = true;
        if (firstFocus_ && !focusWidget())
            firstFocus_->setFocus(Qt::OtherFocusReason);
        fitLabels();
        // Placed before its native window exists, so that the place is the frame's.
        if (placement_ != Placement::Maximized)
            placeOnScreen();
        if (noTitleButtons_)
            askForBareTitleBar(this);
        if (placement_ == Placement::Maximized) {
            showMaximized();
            return;
        }
    }
    show();
    raise();
    activateWindow();
}

void Window::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && taskPending_) {
        taskPending_ = false;
        // After the focus has come in, which a screen reader speaks first.
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                announce(this, task_);
        });
    }
    if (e->type() != QEvent::WindowStateChange || !noTitleButtons_ || !isMinimized())
        return;
    // Once the desktop has done minimising it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isMinimized()) {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            activateWindow();
        }
    });
}

void Window::closeEvent(QCloseEvent *e) {
    e->accept(); // the window hides; it lives on until the program ends
    if (!closingByProgram_ && onCloseFromDesktop)
        onCloseFromDesktop();
    if (isMainWindow())
        Application::quit();
}

} // namespace ui
