#include "ui/Application.h"

#include "ui/Accessible.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Platform.h"

#include <QGuiApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <malloc.h>
#include <system_error>
#include <thread>

namespace ui {

namespace {
Form *mainWindow = nullptr;
std::function<void()> quitHandler;

// Fusion, with the narrow button margins of the layouts' platform: the captions were fitted to
// buttons whose text may come almost to their edges.
class LayoutStyle : public QProxyStyle {
public:
    LayoutStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        if (metric == PM_ButtonMargin)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
} // namespace

void initialise() {
    installSubstitutions();
    installAccessibility();
    QApplication::setStyle(new LayoutStyle);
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
    p.setColor(QPalette::Disabled, QPalette::Window, clBtnFace);
    p.setColor(QPalette::Disabled, QPalette::Button, clBtnFace);
    p.setColor(QPalette::Disabled, QPalette::Base, clWindow);
    QApplication::setPalette(p);
    QApplication::setFont(toQFont({}));
}

namespace {
// Reading the machine's font configuration (its rule files and the font cache) is the longest single
// step of a start, and needs nothing from the window system; so it runs on a thread of its own while
// the application connects to the display. The fonts are first used after the thread has ended.
// Where no thread can be started, Qt reads the configuration itself when it first needs a font.
std::unique_ptr<QApplication> connectWhileFontsLoad(int &argc, char **argv) {
    std::jthread fonts;
    try {
        fonts = std::jthread([] { FcInit(); });
    } catch (const std::system_error &) {
    }
    auto app = std::make_unique<QApplication>(argc, argv);
    if (fonts.joinable())
        fonts.join();
    malloc_trim(0); // what reading the configuration only needed for a while goes back to the system
    return app;
}
} // namespace

Application::Application(int &argc, char **argv)
    : app_((choosePlatform(), connectWhileFontsLoad(argc, argv))) {
    QApplication::setQuitOnLastWindowClosed(false);
    initialise();
}

Application::~Application() = default;

namespace {
// Runs a task once, in the event loop's next turn after the watched window's first paint.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget *window, std::function<void()> task) : QObject(window), task_(std::move(task)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                task_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> task_;
};

// The window manager takes a while to place and map a new window, and only then asks for its first
// paint. The fonts that paint draws in (each face and size is read and set up once) are loaded in
// the meantime: the request to map the window is sent first, then every visible text is measured.
void loadFontsWhileMapping(QWidget *window) {
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        xcb_flush(x11->connection());
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const QString text = w->property("text").toString();
        if (w->isVisible() && !text.isEmpty())
            QFontMetrics(w->font()).horizontalAdvance(text);
    }
}

} // namespace

int Application::run(std::function<void()> afterFirstPaint) {
    if (mainWindow) {
        if (afterFirstPaint)
            new AfterFirstPaint(mainWindow, std::move(afterFirstPaint));
        mainWindow->showForm();
        loadFontsWhileMapping(mainWindow);
    } else if (afterFirstPaint) {
        afterFirstPaint();
    }
    return QApplication::exec();
}

Form *Application::mainForm() {
    return mainWindow;
}

void Application::registerForm(Form *form) {
    if (!mainWindow)
        mainWindow = form;
}

void Application::unregisterForm(Form *form) {
    if (mainWindow == form)
        mainWindow = nullptr;
}

void Application::quit() {
    if (quitHandler)
        quitHandler();
    else
        QCoreApplication::quit();
}

void Application::setQuitHandler(std::function<void()> handler) {
    quitHandler = std::move(handler);
}

} // namespace ui
