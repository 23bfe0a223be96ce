// The exercise frame: moving between screens, Exit, and the timed verdict of Done and Restart.
#include "Fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>

using namespace workbook;
using support::click;
using support::find;

namespace {

// A wrong answer on screen 1 is a Done with empty cells; a right one is the word ВОЛК.
void solveScreen1(const Workbook &b) {
    // The order of the clicks is the answer: each tile puts its letter in the next cell, so tile4
    // must come first to put В in cell 1.
    for (const char *tile : {"tile4", "tile2", "tile7", "tile6"})
        click(&b.screen(1), QString::fromLatin1(tile));
}

} // namespace

class FrameTest : public fixture::WorkbookTest {
    Q_OBJECT

private slots:
    void initTestCase() { startSession(); }
    void cleanupTestCase() { endSession(); }
    // Qt Test runs this before each test function and again before each data row, so a test may
    // count on screen 1 being shown and unanswered when it begins.
    void init() { open(1, 2000); }
    void cleanup() { close(); }

    void startsWithScreen1AloneVisible() {
        QVERIFY(book->screen(1).isVisible());
        QCOMPARE(visibleScreens(), 1);
        QVERIFY(book->screen(1).isMainWindow());
    }

    void everyScreenHasItsFrame_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void everyScreenHasItsFrame() {
        QFETCH(int, n);
        // Screen 1 is already up from init, so only the other screens have to be brought up here.
        if (n != 1)
            show(n); // its frame is made when it is first shown
        const ExerciseScreen &s = book->screen(n);
        const FrameTable &f = s.frame();
        QCOMPARE(s.client()->size(), QSize(f.clientWidth, f.clientHeight));
        QCOMPARE(find<QPushButton>(&s, workbook::names::doneButton)->text(), QString("Готово"));
        QCOMPARE(find<QPushButton>(&s, workbook::names::restartButton)->text(), QString("<<Сначала"));
        QCOMPARE(find<QPushButton>(&s, workbook::names::exitButton)->geometry(),
                 QRect(f.exit.left, f.exit.top, 65, 33));
        // Next is checked only where the frame table gives it a place. Before a right answer the
        // button must already exist with its caption, but stay hidden.
        if (f.next.has_value()) {
            auto *next = find<QPushButton>(&s, workbook::names::nextButton);
            QVERIFY(next->isHidden());
            QCOMPARE(next->text(), QString("Дальше>>"));
        }
        int jumps = 0;
        for (int k = 1; k <= 10; ++k) {
            // A screen has no jump button for its own number. The other buttons don't close up:
            // each keeps the place its number gives it, so the bar has a gap there.
            if (k == n)
                continue;
            auto *b = find<QPushButton>(&s, workbook::names::jumpButton(k));
            QCOMPARE(b->text(), QString::number(k));
            // Buttons are 25 wide but stand 24 apart, so neighbours share one pixel column: button
            // 4 starts at x = 72 and button 5 at x = 96, the last column of button 4.
            QCOMPARE(b->geometry(), QRect(24 * (k - 1), 0, 25, 25));
            ++jumps;
        }
        QCOMPARE(jumps, 9);
    }

    // The titles and verdicts as a child reads them, every comma and letter of them.
    void titlesAndVerdictsAsWritten_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("titles");
        const QStringList figures = {"Дорисуй в пустых", "клеточках нужные фигуры"};
        const QStringList signs = {"Поставь знаки \">\", \"<\" или \"=\"."};
        QTest::newRow("1") << 1 << QStringList{"Расшифруй слово"};
        // The space at the end of the first line belongs to the expected text, since the
        // comparison is exact.
        QTest::newRow("2") << 2 << QStringList{"Расшифруй слова ", "и прочти пословицу"};
        QTest::newRow("3") << 3 << QStringList{"Прочитай пословицу"};
        for (int n : {4, 5, 6})
            QTest::newRow(qPrintable(QString::number(n))) << n << figures;
        for (int n : {7, 8, 9})
            QTest::newRow(qPrintable(QString::number(n))) << n << signs;
        QTest::newRow("10") << 10 << QStringList{"Определи, что это?"};
    }
    void titlesAndVerdictsAsWritten() {
        QFETCH(int, n);
        QFETCH(QStringList, titles);
        if (n != 1)
            show(n);
        const ExerciseScreen &s = book->screen(n);
        QStringList shown;
        // Title labels are numbered from 1. Gathering them into a list lets one comparison check
        // the wording, the number of lines and their order.
        for (int line = 1; line <= int(s.frame().titles.size()); ++line)
            shown << find<QLabel>(&s, workbook::names::title(line))->text();
        QCOMPARE(shown, titles);
        done(n); // nothing answered
        // The verdicts are spelled out here because other tests compare with verdictRight and
        // verdictWrong, and a slip in those constants would pass there unnoticed.
        QCOMPARE(verdict(n), QString("Неверно!"));
        QCOMPARE(verdictRight, QString("Молодец!"));
    }

    void jumpBarReachesEveryScreen_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Each ordered pair of different screens is a row, 10 × 9 = 90 in all, so a jump is tried
        // in both directions.
        for (int from = 1; from <= 10; ++from)
            for (int to = 1; to <= 10; ++to)
                if (from != to)
                    QTest::newRow(qPrintable(QString("%1->%2").arg(from).arg(to))) << from << to;
    }
    void jumpBarReachesEveryScreen() {
        QFETCH(int, from);
        QFETCH(int, to);
        if (from != 1)
            show(from);
        jump(from, to);
        QVERIFY(book->screen(to).isVisible());
        // The count proves that the screen jumped from was hidden, which the check on the target
        // alone would not show.
        QCOMPARE(visibleScreens(), 1);
    }

    void rightDoneShowsNextWhichLeadsOn() {
        solveScreen1(*book);
        done(1);
        QCOMPARE(verdict(1), verdictRight);
        // isHidden asks about the button's own state, whatever its parent's visibility, so the
        // test sees what Done did to the button itself.
        QVERIFY(find(&book->screen(1), "doneButton")->isHidden());
        QVERIFY(find(&book->screen(1), "restartButton")->isHidden());
        QVERIFY(!find(&book->screen(1), "nextButton")->isHidden());
        step(10000);
        QCOMPARE(verdict(1), verdictRight); // stays: a right Done starts no timer
        click(&book->screen(1), "nextButton");
        QVERIFY(book->screen(2).isVisible());
        QCOMPARE(visibleScreens(), 1);
    }

    void wrongDoneClearsAfterTwoSeconds() {
        done(1);
        QCOMPARE(verdict(1), verdictWrong);
        // The two steps pin the limit to the millisecond: the verdict must still stand at 1999 and
        // be gone at 2000. The timer must then be off, so that it fires once per wrong Done.
        step(1999);
        QCOMPARE(verdict(1), verdictWrong);
        step(1);
        QCOMPARE(verdict(1), QString());
        QVERIFY(!book->screen(1).verdictTimer.enabled());
    }

    void secondWrongDoneDoesNotRestartThePeriod() {
        done(1);
        step(1500);
        done(1);
        // 1500 + 500 makes 2000 ms since the first Done but only 500 since the second. Had the
        // second begun a new period, the verdict would stand until 3500.
        step(500);
        QCOMPARE(verdict(1), QString()); // 2000 ms after the first
    }

    void rightDoneSoonAfterWrongIsClearedByTheRunningTimer() {
        done(1);
        step(1000);
        solveScreen1(*book);
        done(1);
        QCOMPARE(verdict(1), verdictRight);
        // The timer set by the wrong Done at 0 is still running when the right one comes at 1000,
        // and at 2000 it clears whatever verdict it finds. Only the text goes: Done stays hidden
        // and Next stays shown, so the child can still go on.
        step(1000);
        QCOMPARE(verdict(1), QString());
        QVERIFY(find(&book->screen(1), "doneButton")->isHidden());
        QVERIFY(!find(&book->screen(1), "nextButton")->isHidden());
    }

    void timerRunsOnWhileTheScreenIsHidden() {
        done(1);
        step(500);
        jump(1, 3);
        // The period runs out while screen 3 is showing: 500 + 3000 ms is well past 2000. Coming
        // back must find the verdict already cleared, not a period that resumes.
        step(3000);
        jump(3, 1);
        QCOMPARE(verdict(1), QString());
    }

    void restartLeavesTheVerdictOnScreens1to3and10_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("startsTimer");
        // Only screens 4 to 9 are expected to start the verdict timer on Restart, even with no
        // verdict to clear.
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n << (n >= 4 && n <= 9);
    }
    void restartLeavesTheVerdictOnScreens1to3and10() {
        QFETCH(int, n);
        QFETCH(bool, startsTimer);
        show(n);
        restart(n);
        QCOMPARE(book->screen(n).verdictTimer.enabled(), startsTimer);
        done(n);
        restart(n);
        // Restart right after a wrong Done must leave the verdict standing on each screen, whether
        // or not Restart starts a timer there. No time passes between the clicks, so one step of
        // 2000 ms clears it in both cases.
        QCOMPARE(verdict(n), verdictWrong);
        step(2000);
        QCOMPARE(verdict(n), QString());
    }

    void solvedStateSurvivesJumps() {
        solveScreen1(*book);
        done(1);
        // The way back goes through screen 1's own state: hiding and showing it again must neither
        // reset the verdict nor bring back Done and Restart.
        jump(1, 10);
        jump(10, 1);
        QCOMPARE(verdict(1), verdictRight);
        QVERIFY(find(&book->screen(1), "doneButton")->isHidden());
        QVERIFY(find(&book->screen(1), "restartButton")->isHidden());
        QVERIFY(!find(&book->screen(1), "nextButton")->isHidden());
    }

    void exitEndsTheProgramFromAnyScreen_data() {
        QTest::addColumn<int>("n");
        for (int n : {1, 2, 5, 10})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void exitEndsTheProgramFromAnyScreen() {
        QFETCH(int, n);
        if (n != 1)
            click(&book->screen(1), workbook::names::jumpButton(n));
        // The session is opened once for the whole class, so its quit count carries over from
        // earlier rows. The test therefore compares with the count just before the click, not with
        // 1.
        const int before = session->quits;
        click(&book->screen(n), QString::fromLatin1(workbook::names::exitButton));
        QCOMPARE(session->quits, before + 1);
        QCOMPARE(visibleScreens(), 0);
    }

    // Where the window manager offers a close all the same (openbox does), it is Exit: the program
    // never runs on without a window to show.
    void aCloseFromTheDesktopEndsTheProgramFromAnyScreen_data() {
        QTest::addColumn<int>("n");
        for (int n : {1, 2, 7, 10})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void aCloseFromTheDesktopEndsTheProgramFromAnyScreen() {
        QFETCH(int, n);
        if (n != 1)
            click(&book->screen(1), workbook::names::jumpButton(n));
        // windowHandle() gives no window until the native one has been created, so the test waits
        // for the screen to be exposed before closing it.
        QVERIFY(QTest::qWaitForWindowExposed(&book->screen(n)));
        const int before = session->quits;
        book->screen(n).windowHandle()->close(); // as the platform delivers the window manager's close
        QCOMPARE(session->quits, before + 1);
        QCOMPARE(visibleScreens(), 0);
    }

    void closingAnotherScreenOnlyHidesIt() {
        click(&book->screen(1), "jumpButton4"); // to 4
        const int before = session->quits;
        book->screen(4).closeByProgram(); // the program's own close
        // The counterpart of the desktop close above: the screen disappears in the same way, but
        // the quit count must not move, or an ordinary change of screen would end the program.
        QVERIFY(!book->screen(4).isVisible());
        QCOMPARE(session->quits, before);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
