// The main menu: a bar above the client area whose items act when clicked; hints that show only
// where a control or the nearest container around it turns them on.
#include "Support.h"
#include "ui/controls/Hint.h"
#include "ui/controls/MenuBar.h"
#include "ui/controls/Panel.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolTip>

class MenuHintsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    // What the desktop shows when the mouse rests on the control: its tooltip's text, or nothing.
    static QString rest(QWidget *control) {
        const QPoint at = control->rect().center();
        QHelpEvent e(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void itemsActWhenClickedAndTheBarStaysAboveTheClientArea() {
        ui::Window f(QStringLiteral("f"));
        f.setOuterGeometry(10, 10, 400, 300);
        auto *bar = new ui::MenuBar(&f, QStringLiteral("menuBar"));
        QStringList clicked;
        for (const char *name : {"one", "two", "three"})
            bar->addItem(QString::fromLatin1(name), QString::fromLatin1(name).toUpper(),
                         [&clicked, name] { clicked << QString::fromLatin1(name); });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (const char *name : {"three", "one", "three"})
            support::click(bar, bar->actionGeometry(bar->item(QString::fromLatin1(name))).center());
        QCOMPARE(clicked, (QStringList{"three", "one", "three"}));
        QVERIFY(!bar->isNativeMenuBar());
        for (QSize size : {QSize(392, 273), QSize(500, 350)}) {
            f.resize(size);
            QCOMPARE(bar->geometry(), QRect(0, 0, size.width(), bar->height()));
            QCOMPARE(f.client()->geometry(),
                     QRect(0, bar->height(), size.width(), size.height() - bar->height()));
        }
    }

    void hintsShowWhereTheyAreTurnedOn() {
        ui::Window f(QStringLiteral("f"));
        f.setFixedClientSize(300, 200);
        auto *on = new ui::Panel(f.client(), "On", {0, 0, 150, 200});
        auto *off = new ui::Panel(f.client(), "Off", {150, 0, 150, 200});
        auto *inner = new ui::Panel(on, "Inner", {10, 100, 100, 80});
        auto *tile = new ui::Panel(on, "Tile", {10, 10, 30, 30});
        auto *innerTile = new ui::Panel(inner, "InnerTile", {10, 10, 30, 30});
        auto *offTile = new ui::Panel(off, "OffTile", {10, 10, 30, 30});
        auto *bare = new ui::Panel(on, "Bare", {50, 10, 30, 30});
        for (QWidget *w : std::initializer_list<QWidget *>{on, tile, innerTile, offTile})
            ui::setHint(w, w->objectName());
        ui::setShowHint(on, true);
        ui::setShowHint(inner, false);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Those that show nothing first: a tooltip once shown takes a moment to go.
        QCOMPARE(rest(innerTile), QString()); // its container turns them off again
        QCOMPARE(rest(offTile), QString());   // nothing around it turns them on
        QCOMPARE(rest(tile), QString("Tile"));
        QCOMPARE(rest(bare), QString("On")); // no hint of its own: its container's
        ui::setShowHint(offTile, true);
        QCOMPARE(rest(offTile), QString("OffTile"));
    }
};

QTEST_MAIN(MenuHintsTest)
#include "tst_menu_hints.moc"
