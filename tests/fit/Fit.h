#pragma once
// A program's windows on the screen the test runs on (given by the platform's configuration),
// started as the program starts, with the arguments the test is given ("--large"): every window
// lies inside the screen's available area and every control inside its window; the factor is the
// largest at which the program's largest window fits (at most 1, or 3 when large); and the largest
// window the program tells ui of is the largest it has.
#include "ui/controls/Window.h"
#include "ui/platform/Application.h"
#include "ui/platform/Clock.h"
#include "ui/platform/Pixels.h"
#include "ui/platform/Scale.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace fit {

// What a program makes: an owner of its windows.
using Build = std::function<std::shared_ptr<void>()>;

class FitTest : public QObject {
    Q_OBJECT
public:
    FitTest(QSize largestWindow, bool large, Build build)
        : largest_(largestWindow), large_(large), build_(std::move(build)) {}

private slots:
    void initTestCase() {
        ui::Clock::setCurrent(&clock_);
        ui::Application::setQuitHandler([] {});
        windows_ = build_();
        const QScreen *screen = QGuiApplication::primaryScreen();
        area_ = screen->availableGeometry();
        qInfo("screen %dx%d device pixels, desktop scale %g; window scale %g%s: available %dx%d",
              qRound(area_.width() * screen->devicePixelRatio()),
              qRound(area_.height() * screen->devicePixelRatio()), screen->devicePixelRatio(),
              ui::windowScale(), large_ ? " (large)" : "", area_.width(), area_.height());
    }
    void cleanupTestCase() {
        windows_.reset();
        ui::Application::setQuitHandler({});
        ui::Clock::setCurrent(nullptr);
    }

    // The size the program tells ui of is its largest window: a window's size, or for a window that
    // opens maximized the extent of its controls.
    void largestWindowIsTheProgramsOwn() {
        QSize largest;
        for (ui::Window *form : forms())
            largest = largest.expandedTo(
                form->placement() == ui::Window::Placement::Maximized ? extentOf(form) : form->size());
        QCOMPARE(largest, ui::toWindow(largest_));
    }

    // The factor is the largest at which the largest window and its frame fit the available area
    // (at 2 % more it would not), unless it is held at 1 (or 3 when large) or at the least factor.
    void factorIsTheLargestThatFits() {
        const double factor = ui::windowScale();
        const auto fitsAt = [&](double f) {
            return largest_.width() * f + frame().width() <= area_.width() &&
                   largest_.height() * f + frame().height() <= area_.height();
        };
        const double most = large_ ? ui::maxLarge : 1.0;
        if (factor > ui::leastFactor)
            QVERIFY2(fitsAt(factor), "the largest window does not fit at the factor chosen");
        if (factor < most && factor > ui::leastFactor)
            QVERIFY2(!fitsAt(factor * 1.02), "a larger factor would fit the largest window");
        QVERIFY(factor <= most && factor >= ui::leastFactor);
        // Qt's own scaling is the desktop's alone: the program asks for none.
        QVERIFY(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"));
    }

    // Each window, shown as the program shows it, lies inside the available area (its frame too), and
    // shows every control whole (a control placed partly past the edge of
    // its window as much as there).
    void everyWindowAndControlInside() {
        // At a desktop scale that is not whole, geometry is rounded to the device's pixels and the area
        // back to the desktop's: a pixel either way.
        const QRect area = area_.adjusted(-1, -1, 1, 1);
        for (ui::Window *form : forms()) {
            form->showAndActivate();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            QApplication::processEvents(); // the platform's answer to the showing: maximized, where asked
            const QString name = form->objectName();
            const QRect outer = form->isMaximized() ? form->frameGeometry() : withFrame(form);
            QString cut;
            if (!area.contains(outer))
                cut = QStringLiteral("%1 at %2,%3 %4x%5 leaves the screen")
                          .arg(name)
                          .arg(outer.x())
                          .arg(outer.y())
                          .arg(outer.width())
                          .arg(outer.height());
            const QRect extent(QPoint(0, 0), form->placement() == ui::Window::Placement::Maximized
                                                 ? ui::toWindow(largest_)
                                                 : form->size());
            for (const QWidget *control : form->findChildren<QWidget *>()) {
                if (!control->isVisibleTo(form) || control == form->client())
                    continue;
                const QRect inForm = QRect(control->mapTo(form, QPoint(0, 0)), control->size()) & extent;
                if (!inForm.isEmpty() && !form->rect().contains(inForm))
                    cut += u' ' + name + u' ' + control->objectName() + QStringLiteral(" is cut");
            }
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            form->hide();
        }
    }

private:
    QList<ui::Window *> forms() const {
        QList<ui::Window *> all;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<ui::Window *>(w))
                all.append(form);
        return all;
    }
    // The right and foot of the controls of a window's client area, from the window's top.
    static QSize extentOf(const ui::Window *form) {
        QRect extent;
        for (const QWidget *control : form->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            extent |= control->geometry();
        return {extent.right() + 1, extent.bottom() + 1 + form->client()->y()};
    }
    // The window with the desktop's frame around it: the frame's top-left corner is where the
    // window is moved to (here, with no desktop, the window's own), the frame its outer size includes.
    static QRect withFrame(const ui::Window *form) { return {form->pos(), form->size() + frame()}; }
    static QSize frame() { return ui::desktopFrame(); }

    QSize largest_;
    bool large_;
    Build build_;
    std::shared_ptr<void> windows_;
    QRect area_;
    ui::VirtualClock clock_;
};

// The test's main: the application as the program makes it, then the test.
inline int run(int argc, char **argv, QSize largestWindow, Build build) {
    bool large = false;
    for (int i = 1; i < argc; ++i)
        large = large || QByteArray(argv[i]) == "--large";
    ui::Application app(argc, argv, largestWindow);
    FitTest test(largestWindow, large, std::move(build));
    return QTest::qExec(&test, argc, argv);
}

} // namespace fit
