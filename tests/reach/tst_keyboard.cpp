// The keyboard's way through the windows: the focus starts on the first thing to act on, Tab runs
// through exactly its stops (a group of tiles, pictures or parts is one), in their order and round
// again, nothing else is a stop, and a click on what a child does not act on (a label, the divider
// bar) leaves the focus where it was.
#include "Support.h"
#include "shipyard/ShipyardWindow.h"
#include "sorting/devices/Devices.h"
#include "sorting/journey/Journey.h"
#include "wordmaker/WordmakerWindow.h"

#include <QApplication>

using support::find;

class KeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    static std::unique_ptr<ui::Window> make(const QString &program) {
        if (program == "wordmaker")
            return std::make_unique<wordmaker::WordmakerWindow>();
        if (program == "devices")
            return std::make_unique<sorting::ClickToRemove>(devices::screenTable());
        if (program == "shipyard")
            return std::make_unique<shipyard::ShipyardWindow>();
        return std::make_unique<sorting::ClickToRemove>(journey::screenTable());
    }
    static QString focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void tabRunsThroughTheGivenOrderAndNothingElseTakesTheFocus_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("clicked"); // controls that take no focus
        QTest::newRow("wordmaker") << "wordmaker"
                                   << QStringList{"tileA1", "wordButton", "newWordButton", "wordList",
                                                  "exitButton"}
                                   << QStringList{"wordLabel", "divider"};
        QTest::newRow("devices") << "devices" << QStringList{"systemUnit", "exitButton"}
                                 << QStringList{"titleLabel", "instructionLabel"};
        QTest::newRow("journey") << "journey" << QStringList{"globe", "exitButton"}
                                 << QStringList{"titleLabel", "instructionLabel"};
        QTest::newRow("shipyard") << "shipyard" << QStringList{"hull", "exitButton"} << QStringList{};
    }
    void tabRunsThroughTheGivenOrderAndNothingElseTakesTheFocus() {
        QFETCH(QString, program);
        QFETCH(QStringList, order);
        QFETCH(QStringList, clicked);
        std::unique_ptr<ui::Window> form = make(program);
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();

        for (QWidget *w : form->findChildren<QWidget *>())
            if (!order.contains(w->objectName()))
                QVERIFY2(!(w->focusPolicy() & Qt::TabFocus),
                         qPrintable(w->objectName() + " is a stop of Tab"));

        QStringList visited{focused()};
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
            visited << focused();
        }
        QCOMPARE(visited, order + QStringList{order.front()});

        for (const QString &name : clicked) {
            support::click(find(form.get(), name), {2, 2});
            QCOMPARE(focused(), order.front());
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
