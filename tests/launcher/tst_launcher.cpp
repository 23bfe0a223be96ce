// The launcher's window as a child meets it: six tiles, each with its program's name, that start
// their program by a click or by the keyboard, large where the switch is on; Exit ends it.
#include "Support.h"
#include "launcher/LauncherWindow.h"

#include <QAccessible>
#include <QApplication>

using support::find;

namespace {
const QStringList programs{"workbook", "crossword", "wordmaker", "shipyard", "devices", "journey"};
const QStringList titles{"Рабочая тетрадь",       "Кроссворд",    "Пиши-читай", "Кораблик",
                         "Устройства компьютера", "В путешествие"};
} // namespace

class LauncherTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<launcher::LauncherWindow> window;
    QStringList started; // "workbook" or "workbook --large", in the order asked for

    static QString focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    void key(Qt::Key k) { QTest::keyClick(window->windowHandle(), k); }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        window = std::make_unique<launcher::LauncherWindow>();
        started.clear();
        window->onStart = [this](const QString &program, bool large) {
            started << (large ? program + " --large" : program);
        };
        window->showForm();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void everyTileShowsItsProgramAndStartsIt() {
        for (int i = 0; i < programs.size(); ++i) {
            auto *tile = find<launcher::ProgramButton>(window.get(), programs[i]);
            QCOMPARE(tile->text(), titles[i]);
            QVERIFY2(tile->isVisible() && window->client()->rect().contains(tile->geometry()),
                     qPrintable(programs[i]));
            // the name a screen reader says, and the name in full on the tile
            QCOMPARE(QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name), titles[i]);
            QVERIFY(QFontMetrics(tile->captionFont()).horizontalAdvance(titles[i]) <=
                    tile->captionRect().width());
            support::click(tile);
        }
        QCOMPARE(started, programs);
    }

    void theSwitchStartsThemLarge() {
        auto *large = find<ui::CheckBox>(window.get(), "Large");
        QCOMPARE(large->text(), QStringLiteral("Крупно — для интерактивной доски"));
        QVERIFY(!large->checked());
        support::click(large, {4, large->height() / 2}); // on its box
        QVERIFY(large->checked());
        support::click(window.get(), "devices");
        support::click(large, {large->width() - 4, large->height() / 2}); // on its caption's end
        QVERIFY(!large->checked());
        support::click(window.get(), "devices");
        QCOMPARE(started, (QStringList{"devices --large", "devices"}));
    }

    void tabRunsThroughTilesSwitchAndExit() {
        const QStringList order = programs + QStringList{"Large", "Exit"};
        for (QWidget *w : window->findChildren<QWidget *>())
            if (!order.contains(w->objectName()))
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName() + " takes the focus"));
        find(window.get(), "workbook")->setFocus();
        QStringList visited{focused()};
        for (int i = 0; i < order.size(); ++i) {
            key(Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, order + QStringList{"workbook"});
        QVERIFY(started.isEmpty()); // moving starts nothing
    }

    // A tile shows the focus frame while it has the keyboard focus and not after, and moves its face
    // down while pressed: each look it takes again is the one it had.
    void aTileShowsTheFocusAndThePressWhileTheyLast() {
        auto *tile = find<launcher::ProgramButton>(window.get(), "crossword");
        const QImage plain = tile->grab().toImage();
        find(window.get(), "workbook")->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("crossword"));
        const QImage withFocus = tile->grab().toImage();
        QVERIFY(withFocus != plain);
        key(Qt::Key_Tab);
        QCOMPARE(tile->grab().toImage(), plain);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                          tile->mapTo(window.get(), tile->rect().center()));
        QVERIFY(tile->isDown());
        QVERIFY(tile->grab().toImage() != plain);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                            tile->mapTo(window.get(), tile->rect().center()));
        QVERIFY(!tile->isDown());
        QCOMPARE(started, QStringList{"crossword"});
    }

    void arrowsMoveAlongRowsAndBetweenThem_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right") << "workbook" << int(Qt::Key_Right) << "crossword";
        QTest::newRow("left") << "crossword" << int(Qt::Key_Left) << "workbook";
        QTest::newRow("down") << "crossword" << int(Qt::Key_Down) << "devices";
        QTest::newRow("up") << "journey" << int(Qt::Key_Up) << "wordmaker";
        QTest::newRow("down to the switch") << "shipyard" << int(Qt::Key_Down) << "Large";
        QTest::newRow("down to Exit") << "journey" << int(Qt::Key_Down) << "Exit";
        QTest::newRow("up from the switch") << "Large" << int(Qt::Key_Up) << "shipyard";
        QTest::newRow("up from Exit") << "Exit" << int(Qt::Key_Up) << "journey";
        QTest::newRow("up at the top") << "crossword" << int(Qt::Key_Up) << "crossword";
    }
    void arrowsMoveAlongRowsAndBetweenThem() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        find(window.get(), from)->setFocus();
        this->key(Qt::Key(key));
        QCOMPARE(focused(), to);
        QVERIFY(started.isEmpty());
    }

    void returnAndSpaceStartTheFocusedTile() {
        find(window.get(), "wordmaker")->setFocus();
        key(Qt::Key_Return);
        key(Qt::Key_Right); // on from the end of the row
        key(Qt::Key_Space);
        key(Qt::Key_Up);
        key(Qt::Key_Enter);
        QCOMPARE(started, (QStringList{"wordmaker", "shipyard", "workbook"}));
        // the switch by the keyboard: Space and Return turn it
        find(window.get(), "Large")->setFocus();
        key(Qt::Key_Space);
        QVERIFY(find<ui::CheckBox>(window.get(), "Large")->checked());
        key(Qt::Key_Return);
        QVERIFY(!find<ui::CheckBox>(window.get(), "Large")->checked());
    }

    void exitEndsTheLauncher() {
        const int quits = session->quits;
        find(window.get(), "Exit")->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(session->quits, quits + 1);
        QVERIFY(started.isEmpty());
    }
};

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
