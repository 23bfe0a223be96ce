// Screens 7 to 9: the sign button cycles ">", "<", "="; Done tests the sign; each thing of the
// picture named on its own.
#include "Fixture.h"
#include "workbook/SignScreen.h"

#include <QApplication>
#include <QPushButton>

using namespace workbook;
using support::click;
using support::find;

// Each test drives screens 7 to 9 through real button clicks and stepped time, with the data rows
// giving the screen number and the expected outcome. The two quantities followed throughout are
// the caption of the sign button and choiceCursor, the 1-based place in the cycle of the sign that
// the next click will show.
class SignsTest : public fixture::WorkbookTest {
    Q_OBJECT

    SignScreen &screen(int n) { return screenAs<SignScreen>(n); }
    QPushButton *sign(int n) { return find<QPushButton>(&screen(n), "signButton"); }
    void clickSign(int n, int times) {
        for (int i = 0; i < times; ++i)
            click(sign(n));
    }
    QWidget *button(int n, const char *name) { return find(&screen(n), QString::fromLatin1(name)); }
    // Done and Restart hidden, Next shown.
    bool solvedFrame(int n) {
        // isHidden() reads the button's own hidden state, so the answer doesn't depend on whether
        // the screen around it is on view.
        return button(n, "doneButton")->isHidden() && button(n, "restartButton")->isHidden() &&
               !button(n, "nextButton")->isHidden();
    }

private slots:
    void initTestCase() { startSession(); }
    void cleanupTestCase() { endSession(); }
    // Qt Test runs init() and cleanup() around every data row, not just every test function, so no
    // row inherits clicks or a running timer from the one before. The session is shared by all of
    // them.
    void init() { open(1, 2000); }
    void cleanup() { close(); }

    void clicksCycleTheSign_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("cursor");
        // The cursor points at the next sign, not the shown one: fresh, it is 1 because the first
        // click will give ">".
        QTest::newRow("7: fresh") << 7 << 0 << "?" << 1;
        QTest::newRow("8: one") << 8 << 1 << ">" << 2;
        QTest::newRow("9: two") << 9 << 2 << "<" << 3;
        // After "=" the cursor wraps to 1, the same value as when fresh, so only the caption tells
        // "?" from "=".
        QTest::newRow("7: three") << 7 << 3 << "=" << 1;
        QTest::newRow("8: four: > again, never ?") << 8 << 4 << ">" << 2;
        // Seven clicks are two full turns and one more, 7 = 2 * 3 + 1, so the result is the same
        // as after a single click.
        QTest::newRow("9: seven") << 9 << 7 << ">" << 2;
    }
    void clicksCycleTheSign() {
        QFETCH(int, n);
        QFETCH(int, clicks);
        QFETCH(QString, caption);
        QFETCH(int, cursor);
        show(n);
        clickSign(n, clicks);
        QCOMPARE(sign(n)->text(), caption);
        QCOMPARE(screen(n).choiceCursor(), cursor);
    }

    void doneTestsTheSign_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("right");
        QTest::newRow("7: ?") << 7 << 0 << false;
        QTest::newRow("7: >") << 7 << 1 << false;
        QTest::newRow("7: <") << 7 << 2 << true;
        QTest::newRow("7: =") << 7 << 3 << false;
        // Five clicks pass "=" once and stop at "<" again (5 - 3 = 2): the answer depends on the
        // sign shown, not on the number of clicks.
        QTest::newRow("7: < on the second turn") << 7 << 5 << true;
        QTest::newRow("8: ?") << 8 << 0 << false;
        QTest::newRow("8: <") << 8 << 2 << false;
        QTest::newRow("8: =") << 8 << 3 << true;
        QTest::newRow("9: >") << 9 << 1 << true;
        QTest::newRow("9: > on the second turn") << 9 << 4 << true;
        QTest::newRow("9: =") << 9 << 3 << false;
    }
    void doneTestsTheSign() {
        QFETCH(int, n);
        QFETCH(int, clicks);
        QFETCH(bool, right);
        show(n);
        clickSign(n, clicks);
        // Caption and cursor are taken before Done, since a wrong answer resets both and a right
        // one must leave both as they were.
        const QString shown = sign(n)->text();
        const int cursor = screen(n).choiceCursor();
        done(n);
        if (right) {
            QCOMPARE(verdict(n), verdictRight);
            QVERIFY(solvedFrame(n));
            QCOMPARE(sign(n)->text(), shown);
            QCOMPARE(screen(n).choiceCursor(), cursor);
            // A right verdict must not start the timer that clears verdicts; the long step below
            // confirms that nothing else removes it either.
            QVERIFY(!screen(n).verdictTimer.enabled());
            step(10000);
            QCOMPARE(verdict(n), verdictRight); // stays for good
            clickSign(n, 1);                    // the sign still changes on a solved screen
            QVERIFY(sign(n)->text() != shown);
        } else {
            QCOMPARE(verdict(n), verdictWrong);
            QVERIFY(!solvedFrame(n));
            QVERIFY(!button(n, "doneButton")->isHidden());
            QVERIFY(button(n, "nextButton")->isHidden());
            // A wrong answer puts the sign back to its fresh state at once, while the verdict is
            // still showing.
            QCOMPARE(sign(n)->text(), QString("?"));
            QCOMPARE(screen(n).choiceCursor(), 1);
            // The child can try again without waiting: the click works while the wrong verdict is
            // up, and the verdict still goes within the 2000 ms that follow.
            clickSign(n, 1);
            QCOMPARE(sign(n)->text(), QString(">"));
            step(2000);
            QCOMPARE(verdict(n), QString());
        }
    }

    void restartStartsTheTimerAndResets_data() {
        QTest::addColumn<int>("n");
        for (int n : {7, 8, 9})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void restartStartsTheTimerAndResets() {
        QFETCH(int, n);
        show(n);
        // Two clicks move both caption ("<") and cursor (3) away from their fresh values, so the
        // reset by Restart can be seen in each.
        clickSign(n, 2);
        restart(n);
        QCOMPARE(sign(n)->text(), QString("?"));
        QCOMPARE(screen(n).choiceCursor(), 1);
        // Restart starts the timer even though there is no verdict to clear.
        QVERIFY(screen(n).verdictTimer.enabled());
        QCOMPARE(verdict(n), QString());
        // Lets that timer run out, so that the wrong answer below is timed from its own Done.
        step(2000);

        done(n); // wrong: "Неверно!" until 2000 ms later
        step(1500);
        clickSign(n, 1);
        // Restart during a wrong verdict resets the sign but neither clears the verdict nor
        // prolongs it: 1500 ms have passed, and the remaining 500 ms are enough to remove it.
        restart(n);
        QCOMPARE(sign(n)->text(), QString("?"));
        QCOMPARE(verdict(n), verdictWrong);
        QVERIFY(!button(n, "doneButton")->isHidden());
        QVERIFY(button(n, "nextButton")->isHidden());
        step(500);
        QCOMPARE(verdict(n), QString());
    }

    void leavingAndComingBackKeepsTheSign() {
        show(8);
        clickSign(8, 2);
        jump(8, 1);
        jump(1, 8);
        QVERIFY(screen(8).isVisible());
        QCOMPARE(sign(8)->text(), QString("<"));
        QCOMPARE(screen(8).choiceCursor(), 3);
        // The next click must go on from "<" to "=", which shows that the place in the cycle
        // survived and not merely the caption.
        clickSign(8, 1);
        QCOMPARE(sign(8)->text(), QString("="));
        QCOMPARE(screen(9).choiceCursor(), 1); // every screen has its own cursor
    }

    // The sign button lies on the child's blank board: just above and below it, across its width,
    // the picture shows one colour that is not the white page.
    void signButtonLiesOnTheBoard_data() {
        QTest::addColumn<int>("n");
        for (int n : {7, 8, 9})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void signButtonLiesOnTheBoard() {
        QFETCH(int, n);
        show(n);
        QWidget *panel = find(&screen(n), "page");
        // The button's geometry is used directly as pixel positions in the grabbed page, which
        // holds while the button is a direct child of the page and the grab has one pixel per
        // layout unit.
        const QRect b = sign(n)->geometry();
        const QImage shot = panel->grab().toImage();
        const QColor board = shot.pixelColor(b.center().x(), b.top() - 2);
        QVERIFY(board != QColor(Qt::white));
        // QRect::bottom() is the last row inside the button, so both rows checked are the second
        // one outside it, clear of its edge.
        for (int y : {b.top() - 2, b.bottom() + 2})
            for (int x = b.left(); x <= b.right(); ++x)
                QCOMPARE(shot.pixelColor(x, y), board);
    }

    // Each thing of the two groups is named on its own, and no name says how many there are: a child
    // who cannot see the picture counts them by going through them with the arrows from the sign,
    // Left into the left group, Right into the right one. Each lies over what the picture draws.
    void eachThingIsNamedAndTheCountIsNot_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("right");
        // QStringList(4, x) is a list of four copies of x. The sizes agree with the right answers
        // above: 4 < 5, 3 = 3 and 7 > 4.
        QTest::newRow("7") << 7 << QStringList(4, "машина") << QStringList(5, "самолёт");
        QTest::newRow("8") << 8 << QStringList(3, "кукла") << QStringList(3, "мишка");
        QTest::newRow("9") << 9 << QStringList(7, "воздушный шарик") << QStringList(4, "мяч");
    }
    void eachThingIsNamedAndTheCountIsNot() {
        QFETCH(int, n);
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        show(n);
        // QApplication::focusWidget() gives a widget only in the active window, so the arrow key
        // checks at the end need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&screen(n)));
        QWidget *picture = find(&screen(n), "picture");
        const QImage shot = picture->grab().toImage();
        QStringList onLeft, onRight;
        // Every widget inside the picture counts as a thing, at whatever depth; an extra child
        // there would lengthen one of the lists and fail the comparison. The middle of the sign
        // button divides left from right.
        for (QWidget *thing : picture->findChildren<QWidget *>()) {
            (thing->geometry().center().x() < sign(n)->geometry().center().x() ? onLeft : onRight)
                << thing->accessibleName();
            int drawn = 0;
            const QRect r = thing->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    drawn += shot.pixelColor(x, y) != QColor(Qt::white);
            // More than a fifth of the rectangle must be other than white: one of 40 by 30 pixels
            // needs at least 241 of its 1200. An area laid over empty page fails.
            QVERIFY2(drawn * 5 > r.width() * r.height(), qPrintable(thing->accessibleName()));
        }
        QCOMPARE(onLeft, left);
        QCOMPARE(onRight, right);
        // The things' own names are already compared exactly above, so only the picture's name and
        // the sign's description are searched for the number words of the group sizes.
        for (const QString &name : {picture->accessibleName(), sign(n)->accessibleDescription()})
            for (const char *count : {"три", "четыре", "пять", "семь"})
                QVERIFY2(!name.contains(QString::fromUtf8(count)), qPrintable(name));
        sign(n)->setFocus();
        QTest::keyClick(sign(n), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), left.front());
        // The first arrow moved the focus off the sign, so it is put back before the other
        // direction is tried.
        sign(n)->setFocus();
        QTest::keyClick(sign(n), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), right.front());
    }
};

QTEST_MAIN(SignsTest)
#include "tst_signs.moc"
