/*
 * Splits a top-level window into an optional menu bar and a client widget filling the rest.
 * clientTop_ holds the client's top edge: setMenuBar and resizeEvent measure the bar to find it,
 * and the size setters apply it again. Application knows the form from its constructor to its
 * destructor, and closing the main form quits the program.
 */
#include "ui/Form.h"

#include "ui/Application.h"
#include "ui/AutoDrag.h"
#include "ui/Scale.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace ui {

Form::Form(const QString &name) : QWidget(nullptr), client_(new QWidget(this)) {
    setObjectName(name);
    client_->setObjectName(QStringLiteral("client"));
    setAutoFillBackground(true);
    setColor(clBtnFace);
    setFormFont({});
    Application::registerForm(this);
}

Form::~Form() {
    AutoDrag::abandonIn(this); // its handlers belong to the window that is going
    Application::unregisterForm(this);
}

bool Form::isMainForm() const {
    return Application::mainForm() == this;
}

// The bar's height is added to the asked one: under a 20-pixel bar, 400 by 300 makes a window of
// 400 by 320. The client is placed at once, as Qt holds back a hidden window's resize event until
// it is shown.
void Form::setFixedClientSize(int width, int height) {
    setFixedSize(width, height + clientTop_);
    setClientTop(clientTop_);
}

void Form::setDesignedGeometry(int left, int top, int outerWidth, int outerHeight) {
    resize(outerWidth - 2 * designedBorder, outerHeight - 2 * designedBorder - designedCaption);
    setClientTop(clientTop_);
    move(left, top);
    // Designed keeps showForm from centring the window away from this position; Maximized stays as
    // it is.
    placement_ = placement_ == Placement::Maximized ? Placement::Maximized : Placement::Designed;
}

void Form::setNoTitleButtons() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Form::setColor(QColor color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Form::setFormFont(const Font &font) {
    setFont(toQFont(font));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, font.color);
    setPalette(p);
}

void Form::setMenuBar(QWidget *bar) {
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    setClientTop(menuBarHeight());
}

int Form::menuBarHeight() {
    // The height depends on the width, since items may wrap into further rows; a bar that reports
    // none gets its size hint's height.
    const int height = menuBar_->heightForWidth(width());
    menuBar_->setGeometry(0, 0, width(), height > 0 ? height : menuBar_->sizeHint().height());
    return menuBar_->height();
}

void Form::setClientTop(int top) {
    clientTop_ = top;
    client_->setGeometry(0, top, width(), height() - top);
}

void Form::resizeEvent(QResizeEvent *e) {
    if (menuBar_)
        clientTop_ = menuBarHeight();
    client_->setGeometry(0, clientTop_, width(), height() - clientTop_);
    QWidget::resizeEvent(e);
}

void Form::showForm() {
    // Placement is applied at the first show only; a later one does not move the window.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (placement_ == Placement::ScreenCenter) {
            if (const QScreen *screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                const QSize outer = size() + frameAtFactor();
                move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
            }
        } else if (placement_ == Placement::Maximized) {
            showMaximized();
            return;
        }
    }
    show();
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent *e) {
    e->accept(); // the window hides; it lives on until the program ends
    if (isMainForm())
        Application::quit();
}

} // namespace ui
