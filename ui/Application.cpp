/*
 * Brings up the Qt application with one fixed look and keeps track of its main form and of how it
 * quits. The constructor settles the platform and the desktop scale before it connects, then
 * applies style, palette and font through initialise(). The first form to register becomes the
 * main one, which run() shows before it enters the event loop. Main form and quit handler live in
 * variables of this file, not in the Application object.
 */
#include "ui/Application.h"

#include "ui/Accessible.h"
#include "ui/Colors.h"
#include "ui/DesktopScale.h"
#include "ui/FocusMark.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Platform.h"
#include "ui/Scale.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>

namespace ui {

namespace {
Form *mainWindow = nullptr;
std::function<void()> quitHandler;

// The chevron of a menu bar's button for the items it has no room for, drawn where it is shown: the
// style's own is a raster picture, and reading one loads every image format plugin installed, at the
// making of each menu bar.
class Chevron : public QIconEngine {
public:
    // True gives a chevron pointing right, false one pointing down.
    explicit Chevron(bool across) : across_(across) {}
    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        // The palette is read at each painting, so the ink follows later palette changes.
        const QColor ink = QApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // A tenth of the height, but never thinner than 1: a height of 20 gives 2, a height of 8
        // would give 0.8 and gets 1.
        p->setPen(QPen(ink, std::max(1.0, rect.height() / 10.0)));
        // With the origin at the centre, the quarter turn below keeps the drawing in the middle.
        p->translate(rect.center());
        if (!across_)
            p->rotate(90);
        // For a 20 by 20 rectangle s is 4: one stroke runs from x = -4 to its tip at 0, the other
        // from 2 to 6.
        const qreal s = std::min(rect.width(), rect.height()) / 5.0;
        for (qreal x : {-s, 0.5 * s})
            p->drawPolyline(QPolygonF({QPointF(x, -s), QPointF(x + s, 0), QPointF(x, s)}));
        p->restore();
    }
    QIconEngine *clone() const override { return new Chevron(across_); }

private:
    bool across_;
};

// Fusion, with the narrow button margins of the layouts' platform: the captions were fitted to
// buttons whose text may come almost to their edges.
class LayoutStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style given to it.
    LayoutStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        if (metric == PM_ButtonMargin)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return QIcon(new Chevron(icon == SP_ToolBarHorizontalExtensionButton));
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};
} // namespace

void initialise() {
    installAccessibility();
    installFocusMark();
    QApplication::setStyle(new LayoutStyle);
    // Taken after setStyle, so that roles not set below keep the values of the new style.
    QPalette p = QApplication::style()->standardPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, clBtnFace);
        p.setColor(group, QPalette::Button, clBtnFace);
        p.setColor(group, QPalette::Base, clWindow);
        p.setColor(group, QPalette::WindowText, clWindowText);
        p.setColor(group, QPalette::ButtonText, clWindowText);
        p.setColor(group, QPalette::Text, clWindowText);
        p.setColor(group, QPalette::ToolTipBase, clInfoBk);
        p.setColor(group, QPalette::ToolTipText, clWindowText);
    }
    // The text colours are left out for the disabled group, so disabled captions keep the style's
    // own.
    p.setColor(QPalette::Disabled, QPalette::Window, clBtnFace);
    p.setColor(QPalette::Disabled, QPalette::Button, clBtnFace);
    p.setColor(QPalette::Disabled, QPalette::Base, clWindow);
    QApplication::setPalette(p);
    QApplication::setFont(toQFont({}));
}

// The comma operator runs the three calls from left to right, and only the last one's result
// initialises app_. argv[0] is read only when argc says it is there.
Application::Application(int &argc, char **argv, QSize largestWindow)
    : app_((choosePlatform(), ignoreUnusableDesktopScale(argc > 0 ? argv[0] : nullptr),
            connectFitted(argc, argv, largestWindow))) {
    // Closing the last window leaves the event loop running; the program ends through an explicit
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    initialise();
}

Application::~Application() = default;

int Application::run() {
    if (mainWindow)
        mainWindow->showForm();
    return QApplication::exec();
}

Form *Application::mainForm() {
    return mainWindow;
}

// Later forms are ignored while a main form is registered.
void Application::registerForm(Form *form) {
    if (!mainWindow)
        mainWindow = form;
}

// No other open form is promoted; the next one to register takes the place.
void Application::unregisterForm(Form *form) {
    if (mainWindow == form)
        mainWindow = nullptr;
}

// A handler replaces Qt's quit altogether, so the loop goes on unless the handler ends it.
void Application::quit() {
    if (quitHandler)
        quitHandler();
    else
        QCoreApplication::quit();
}

// An empty function brings back the plain Qt quit.
void Application::setQuitHandler(std::function<void()> handler) {
    quitHandler = std::move(handler);
}

} // namespace ui
