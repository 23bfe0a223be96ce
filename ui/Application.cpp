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
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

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
    installAccessibility();
    installFocusMark();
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

Application::Application(int &argc, char **argv, QSize largestWindow)
    : app_((choosePlatform(), requireDesktop(argc, argv),
            ignoreUnusableDesktopScale(argc > 0 ? argv[0] : nullptr),
            connectFitted(argc, argv, largestWindow))) {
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
