#pragma once
// What the program tests share: the offscreen application set up as the programs set it up, a stepped
// clock, and real mouse clicks on controls found by their object names.
#include "ui/controls/Window.h"
#include "ui/platform/Application.h"
#include "ui/platform/Clock.h"
#include "ui/platform/Pixels.h"

#include <QTest>
#include <QWidget>

namespace support {

// Install in initTestCase(): the application as the programs have it, timers on a stepped clock,
// and a quit handler that counts instead of ending the test. A run may draw the windows smaller or
// larger, as ui does on a screen too small for them or with --large: LAYOUT_SCALE=0.82 or 2.29 in the
// environment.
struct Session {
    Session() {
        ui::setWindowScale(qEnvironmentVariable("LAYOUT_SCALE", QStringLiteral("1")).toDouble());
        ui::initialise();
        attach();
    }
    // For an application that ui::Application made, as a program's main makes it (fitted to the
    // screen): only the stepped clock and the counting quit handler.
    struct MadeByApplication {};
    explicit Session(MadeByApplication) { attach(); }
    ~Session() {
        ui::setWindowScale(1);
        ui::Application::setQuitHandler({});
        ui::Clock::setCurrent(nullptr);
    }
    ui::VirtualClock clock;
    int quits = 0;

private:
    void attach() {
        ui::Clock::setCurrent(&clock);
        ui::Application::setQuitHandler([this] { ++quits; });
    }
};

// The control of that object name in a window; fails the test when there is none.
template <class T = QWidget> T *find(const QWidget *window, const QString &name) {
    T *w = window->findChild<T *>(name);
    if (!w)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return w;
}

// A real left click at a point of a control (its centre by default), delivered where the platform
// would deliver it: to the topmost visible widget under that point of the window.
inline void click(QWidget *control, QPoint at = {}) {
    if (at.isNull())
        at = control->rect().center();
    QWidget *window = control->window();
    const QPoint inWindow = control->mapTo(window, at);
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, inWindow));
}

inline void click(const QWidget *window, const QString &name) {
    click(find(window, name));
}

} // namespace support
