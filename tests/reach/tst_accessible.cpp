// What a screen reader says of the workbook's answer controls: a figure slot, a sign button and a
// category button are named by what they show now, through every click, a wrong Done and Restart.
#include "Support.h"
#include "workbook/Workbook.h"

#include <QAccessible>

using support::click;
using support::find;

class AccessibleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

    // Asks Qt's accessibility layer for the control's name instead of reading its caption, so the
    // test compares the very string a screen reader is given. The interface is used directly, so
    // the control must be one Qt can supply an interface for.
    static QString said(QWidget *control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }

    void answerControlsAreNamedByWhatTheyShow_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<QStringList>("names"); // at start, then after each click
        // Five names stand for the untouched state and four clicks. The fourth click wraps from
        // "квадрат" to "круг", not to "знак вопроса": clicking alone never brings the question
        // mark back.
        const QStringList slot{"знак вопроса", "круг", "треугольник", "квадрат", "круг"};
        QTest::newRow("screen 5's slot") << 5 << "slot1"
                                         << "doneButton"
                                         << "restartButton" << slot;
        QTest::newRow("screen 6's last slot") << 6 << "slot6"
                                              << "doneButton"
                                              << "restartButton" << slot;
        QTest::newRow("screen 8's sign")
            << 8 << "signButton"
            << "doneButton"
            << "restartButton"
            << QStringList{"знак вопроса", "знак больше", "знак меньше", "знак равно", "знак больше"};
        QTest::newRow("screen 10's category")
            << 10 << "categoryButton5"
            << "doneButton"
            << "restartButton" << QStringList{"знак вопроса", "Одежда", "Обувь", "Головной убор", "Одежда"};
    }
    void answerControlsAreNamedByWhatTheyShow() {
        QFETCH(int, screen);
        QFETCH(QString, control);
        QFETCH(QString, done);
        QFETCH(QString, restart);
        QFETCH(QStringList, names);
        // A new workbook for each row, so no answer carries over from the row before; only the
        // session is shared.
        workbook::Workbook book;
        ui::Window *form = &book.screen(screen);
        form->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QWidget *w = find(form, control);

        QStringList heard{said(w)};
        // Starts at 1 because names[0] was heard before any click; five names make four clicks.
        for (int i = 1; i < names.size(); ++i) {
            click(w);
            heard << said(w);
        }
        QCOMPARE(heard, names);
        click(form, restart);
        QCOMPARE(said(w), names.front());
        // Restart has just put the question mark back, so one click gives an answer again. Without
        // it the last comparison would hold even if Done reset nothing.
        click(w);
        click(form, done); // wrong: the answer goes back to "?"
        // Shows that Done did judge the answer wrong, so the name checked next is the one left by
        // that path.
        QCOMPARE(book.screen(screen).verdict()->caption(), QString("Неверно!"));
        QCOMPARE(said(w), names.front());
    }
};

QTEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
