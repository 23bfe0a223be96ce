// The exercise frame: moving between screens, Exit, and the timed verdict of Done and Restart.
#include "Support.h"
#include "workbook/Workbook.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>

using namespace workbook;
using support::click;
using support::find;

namespace {

// A wrong answer on screen 1 is a Done with empty cells; a right one is the word ВОЛК.
void solveScreen1(const Workbook &b) {
    for (const char *tile : {"Panel4", "Panel2", "Panel7", "Panel6"})
        click(b.Form1.get(), QString::fromLatin1(tile));
}

QString verdictOf(const Workbook &b, int n) {
    return b.screen(n).verdict()->text();
}

int visibleScreens(const Workbook &b) {
    int n = 0;
    for (ExerciseScreen *s : b.screens)
        n += s && s->isVisible();
    return n;
}

} // namespace

class FrameTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<Workbook> book;

    void step(int ms) { session->clock.advance(ms); }
    void done(int n) { click(&book->screen(n), QString::fromLatin1(book->screen(n).frame().done.name)); }
    void restart(int n) {
        click(&book->screen(n), QString::fromLatin1(book->screen(n).frame().restart.name));
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        book = std::make_unique<Workbook>();
        step(2000); // the screens that start their timer running tick once, on their empty verdicts
        book->Form1->showForm();
    }
    void cleanup() { book.reset(); }

    void startsWithScreen1AloneVisible() {
        QVERIFY(book->Form1->isVisible());
        QCOMPARE(visibleScreens(*book), 1);
        QVERIFY(!book->Form11->isVisible());
        QVERIFY(book->Form1->isMainForm());
        QCOMPARE(book->Form11->Image1->size(), QSize(481, 360));
    }

    void everyScreenHasItsFrame_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void everyScreenHasItsFrame() {
        QFETCH(int, n);
        const ExerciseScreen &s = book->screen(n);
        const FrameTable &f = s.frame();
        QCOMPARE(s.client()->size(), QSize(f.clientWidth, f.clientHeight));
        QCOMPARE(find<QPushButton>(&s, f.done.name)->text(), QString("Готово"));
        QCOMPARE(find<QPushButton>(&s, f.restart.name)->text(), QString("<<Сначала"));
        QCOMPARE(find<QPushButton>(&s, f.exit.name)->geometry(), QRect(f.exit.left, f.exit.top, 65, 33));
        if (f.next.name) {
            auto *next = find<QPushButton>(&s, f.next.name);
            QVERIFY(next->isHidden());
            QCOMPARE(next->text(), QString("Дальше>>"));
        }
        int jumps = 0;
        for (int k = 1; k <= 10; ++k) {
            if (!f.jump[k - 1])
                continue;
            auto *b = find<QPushButton>(&s, f.jump[k - 1]);
            QCOMPARE(b->text(), QString::number(k));
            QCOMPARE(b->geometry(), QRect(24 * (k - 1), 0, 25, 25));
            ++jumps;
        }
        QCOMPARE(jumps, 9);
    }

    void jumpBarReachesEveryScreen_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int from = 1; from <= 10; ++from)
            for (int to = 1; to <= 10; ++to)
                if (from != to)
                    QTest::newRow(qPrintable(QString("%1->%2").arg(from).arg(to))) << from << to;
    }
    void jumpBarReachesEveryScreen() {
        QFETCH(int, from);
        QFETCH(int, to);
        if (from != 1) {
            book->Form1->hideForm();
            book->screen(from).showForm();
        }
        click(&book->screen(from), QString::fromLatin1(book->screen(from).frame().jump[to - 1]));
        QVERIFY(book->screen(to).isVisible());
        QCOMPARE(visibleScreens(*book), 1);
    }

    void rightDoneShowsNextWhichLeadsOn() {
        solveScreen1(*book);
        done(1);
        QCOMPARE(verdictOf(*book, 1), verdictRight);
        QVERIFY(find(book->Form1.get(), "BitBtn2")->isHidden());
        QVERIFY(find(book->Form1.get(), "BitBtn4")->isHidden());
        QVERIFY(!find(book->Form1.get(), "BitBtn3")->isHidden());
        step(10000);
        QCOMPARE(verdictOf(*book, 1), verdictRight); // stays: a right Done starts no timer
        click(book->Form1.get(), "BitBtn3");
        QVERIFY(book->Form2->isVisible());
        QCOMPARE(visibleScreens(*book), 1);
    }

    void wrongDoneClearsAfterTwoSeconds() {
        done(1);
        QCOMPARE(verdictOf(*book, 1), verdictWrong);
        step(1999);
        QCOMPARE(verdictOf(*book, 1), verdictWrong);
        step(1);
        QCOMPARE(verdictOf(*book, 1), QString());
        QVERIFY(!book->Form1->Timer1.enabled());
    }

    void secondWrongDoneDoesNotRestartThePeriod() {
        done(1);
        step(1500);
        done(1);
        step(500);
        QCOMPARE(verdictOf(*book, 1), QString()); // 2000 ms after the first
    }

    void rightDoneSoonAfterWrongIsClearedByTheRunningTimer() {
        done(1);
        step(1000);
        solveScreen1(*book);
        done(1);
        QCOMPARE(verdictOf(*book, 1), verdictRight);
        step(1000);
        QCOMPARE(verdictOf(*book, 1), QString());
        QVERIFY(find(book->Form1.get(), "BitBtn2")->isHidden());
        QVERIFY(!find(book->Form1.get(), "BitBtn3")->isHidden());
    }

    void timerRunsOnWhileTheScreenIsHidden() {
        done(1);
        step(500);
        click(book->Form1.get(), "BitBtn7"); // to screen 3
        step(3000);
        click(book->Form3.get(), "BitBtn5"); // back to screen 1
        QCOMPARE(verdictOf(*book, 1), QString());
    }

    void restartLeavesTheVerdictOnScreens1to3and10_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("startsTimer");
        for (int n = 1; n <= 10; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n << (n >= 4 && n <= 9);
    }
    void restartLeavesTheVerdictOnScreens1to3and10() {
        QFETCH(int, n);
        QFETCH(bool, startsTimer);
        book->Form1->hideForm();
        book->screen(n).showForm();
        restart(n);
        QCOMPARE(book->screen(n).Timer1.enabled(), startsTimer);
        done(n);
        restart(n);
        QCOMPARE(verdictOf(*book, n), verdictWrong);
        step(2000);
        QCOMPARE(verdictOf(*book, n), QString());
    }

    void solvedStateSurvivesJumps() {
        solveScreen1(*book);
        done(1);
        click(book->Form1.get(), "BitBtn14");  // to 10
        click(book->Form10.get(), "BitBtn15"); // back to 1
        QCOMPARE(verdictOf(*book, 1), verdictRight);
        QVERIFY(find(book->Form1.get(), "BitBtn2")->isHidden());
        QVERIFY(find(book->Form1.get(), "BitBtn4")->isHidden());
        QVERIFY(!find(book->Form1.get(), "BitBtn3")->isHidden());
    }

    void exitEndsTheProgramFromAnyScreen_data() {
        QTest::addColumn<int>("n");
        for (int n : {1, 2, 5, 10})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void exitEndsTheProgramFromAnyScreen() {
        QFETCH(int, n);
        if (n != 1)
            click(book->Form1.get(), QString::fromLatin1(book->Form1->frame().jump[n - 1]));
        const int before = session->quits;
        click(&book->screen(n), QString::fromLatin1(book->screen(n).frame().exit.name));
        QCOMPARE(session->quits, before + 1);
        QCOMPARE(visibleScreens(*book), 0);
        QVERIFY(!book->Form11->isVisible());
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
            click(book->Form1.get(), QString::fromLatin1(book->Form1->frame().jump[n - 1]));
        QVERIFY(QTest::qWaitForWindowExposed(&book->screen(n)));
        const int before = session->quits;
        book->screen(n).windowHandle()->close(); // as the platform delivers the window manager's close
        QCOMPARE(session->quits, before + 1);
        QCOMPARE(visibleScreens(*book), 0);
    }

    void closingAnotherScreenOnlyHidesIt() {
        click(book->Form1.get(), "BitBtn8"); // to 4
        const int before = session->quits;
        book->Form4->closeForm(); // the program's own close
        QVERIFY(!book->Form4->isVisible());
        QCOMPARE(session->quits, before);
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
