// The launcher on a whiteboard: the switch «Крупно» grows the launcher's own window to the screen, as
// --large would have started it, and turned off brings it back to its usual size; the switch, the
// focus and the programs' starting go on in the window of the new size.
#include "Support.h"
#include "launcher/Launcher.h"
#include "ui/controls/CheckBox.h"
#include "ui/platform/Scale.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>

using support::find;

class GrowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    static QString focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void theSwitchGrowsTheLauncherAndShrinksIt() {
        launcher::Launcher launcher;
        QStringList started;
        launcher.onStart = [&](const QString &program, const QStringList &options) {
            started << QStringList(QStringList{program} + options).join(u' ');
        };
        launcher.show();
        QPointer<launcher::LauncherWindow> usual = launcher.window();
        QVERIFY(QTest::qWaitForWindowActive(usual));
        QCOMPARE(usual->size(), launcher::windowSize);

        // on, by a click: a window of the whiteboard's size takes its place
        auto *large = find<ui::CheckBox>(usual, "largeSwitch");
        support::click(large, {4, large->height() / 2});
        launcher::LauncherWindow *grown = launcher.window();
        QVERIFY(grown != usual.data());
        QVERIFY(QTest::qWaitForWindowActive(grown));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize outer = grown->size() + ui::desktopFrame();
        QVERIFY2(grown->width() > 1.5 * launcher::windowSize.width() && outer.width() <= screen.width() &&
                     outer.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(grown->width()).arg(grown->height())));
        QCOMPARE(grown->size(), ui::toWindow(launcher::windowSize)); // its size at factor 1, grown
        QVERIFY(find<ui::CheckBox>(grown, "largeSwitch")->checked());
        QCOMPARE(focused(), QStringLiteral("largeSwitch"));
        QCOMPARE(ui::Application::mainWindow(), grown); // its Exit ends the launcher
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(usual.isNull());
        auto *tile = find(grown, "devices");
        QVERIFY(qAbs(tile->width() - launcher::tileAt(0).width * ui::windowScale()) <=
                1); // the tiles grew too
        support::click(tile);
        QCOMPARE(started, QStringList{"devices --large"});

        // off, by Space: back to the usual size
        find(grown, "largeSwitch")->setFocus();
        QTest::keyClick(grown->windowHandle(), Qt::Key_Space);
        launcher::LauncherWindow *back = launcher.window();
        QVERIFY(QTest::qWaitForWindowActive(back));
        QCOMPARE(back->size(), launcher::windowSize);
        QCOMPARE(ui::windowScale(), 1.0);
        QVERIFY(!find<ui::CheckBox>(back, "largeSwitch")->checked());
        QCOMPARE(focused(), QStringLiteral("largeSwitch"));
        const int quits = session->quits;
        support::click(back, "exitButton");
        QCOMPARE(session->quits, quits + 1);
    }
};

QTEST_MAIN(GrowTest)
#include "tst_grow.moc"
