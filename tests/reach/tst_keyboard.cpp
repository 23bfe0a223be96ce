// The keyboard's way through the windows whose focus order is given: Tab runs through exactly the
// controls that take the focus, in their order and round again, and a click on anything else (a tile,
// a label, the divider bar, a picture) leaves the focus where it was.
#include "Support.h"
#include "sorting/devices/Unit1.h"
#include "sorting/journey/Unit1.h"
#include "wordmaker/Unit1.h"

#include <QApplication>

using support::find;

class KeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    static std::unique_ptr<ui::Form> make(const QString &program) {
        if (program == "wordmaker")
            return std::make_unique<wordmaker::TForm1>();
        if (program == "devices")
            return std::make_unique<devices::TForm1>();
        return std::make_unique<journey::TForm1>();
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
        QTest::newRow("wordmaker") << "wordmaker" << QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "Memo1"}
                                   << QStringList{"A1", "YA1", "Panel1"};
        QTest::newRow("devices") << "devices" << QStringList{"BitBtn1"}
                                 << QStringList{"Image1", "Image3", "Label1", "Label2"};
        QTest::newRow("journey") << "journey" << QStringList{"BitBtn1"}
                                 << QStringList{"Image2", "Image6", "Label1", "Label2"};
    }
    void tabRunsThroughTheGivenOrderAndNothingElseTakesTheFocus() {
        QFETCH(QString, program);
        QFETCH(QStringList, order);
        QFETCH(QStringList, clicked);
        std::unique_ptr<ui::Form> form = make(program);
        form->showForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();

        for (QWidget *w : form->findChildren<QWidget *>())
            if (!order.contains(w->objectName()))
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName() + " takes the focus"));

        find(form.get(), order.front())->setFocus();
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
