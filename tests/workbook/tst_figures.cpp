// Screens 4 to 6: slots cycle circle, triangle, square on click; Done tests the grid.
#include "Fixture.h"
#include "workbook/FigureGridScreen.h"

#include <QPushButton>

using namespace workbook;
using support::click;
using support::find;

namespace {

// What a slot shows, one character each: "?", circle, triangle, square; '!' when not exactly one
// of its four pictures is visible.
const char shownLetters[] = "?cts";
// The pictures of slot k: slot<k>Question, slot<k>Circle, ...
const char *const pictureRoles[] = {"Question", "Circle", "Triangle", "Square"};

// Per slot, how many clicks make it show its answer (circle 1, triangle 2, square 3).
const char *const solutions[] = {"2", "2123", "321213"};

// The colour expected at the middle of each drawn figure; the default case is the square. The
// match is exact, so a change to a figure's colour has to be made here too.
QColor figureColour(char figure) {
    switch (figure) {
    case 'c':
        return {232, 232, 0};
    case 't':
        return {0, 0, 255};
    default:
        return {0, 128, 0};
    }
}

} // namespace

// Fills the grids of screens 4 to 6 by clicking their slots and follows three things: which
// picture each slot shows, which option its cursor names next, and what the frame and verdict
// timer do after Done and Restart. Slots are written as strings with one character each, so a
// whole grid is compared at once and a change in a neighbouring slot is caught. fill() makes the
// clicks, shows() and cursors() read the result, and fresh() and ones() give the values of an
// untouched grid. Screen 4 differs from the others: a right answer there empties its slot.
class FiguresTest : public fixture::WorkbookTest {
    Q_OBJECT

    FigureGridScreen &grid(int n) { return screenAs<FigureGridScreen>(n); }
    // Finds a control of the screen by its object name, which has to be Latin-1 text.
    QWidget *control(int n, const char *name) { return find(&grid(n), QString::fromLatin1(name)); }
    ui::Panel *slot(int n, int k) { return find<ui::Panel>(&grid(n), QString("slot%1").arg(k)); }

    // 'p' clicks the slot's middle, on its visible picture; 'b' its bevel, outside every picture.
    void clickSlot(int n, int k, char where) {
        click(slot(n, k), where == 'p' ? QPoint(44, 44) : QPoint(2, 2));
    }
    // counts: per slot, how many clicks on its picture.
    void fill(int n, const QString &counts) {
        // One digit per slot, starting at slot 1. A string shorter than the grid leaves the
        // remaining slots untouched, so "1" clicks the first slot once; it must not be longer than
        // the grid has slots.
        for (int k = 1; k <= counts.size(); ++k)
            for (int i = 0; i < counts[k - 1].digitValue(); ++i)
                clickSlot(n, k, 'p');
    }
    QString shows(int n) {
        QString s;
        for (int k = 1; k <= grid(n).slotCount(); ++k) {
            int visible = 0;
            char letter = '!';
            for (int role = 0; role < 4; ++role)
                if (!find(slot(n, k), QStringLiteral("slot%1%2").arg(k).arg(pictureRoles[role]))
                         ->isHidden()) {
                    ++visible;
                    // The role indexes both tables, so shownLetters and pictureRoles must stay in
                    // the same order.
                    letter = shownLetters[role];
                }
            s += QChar::fromLatin1(visible == 1 ? letter : '!');
        }
        return s;
    }
    QString cursors(int n) {
        QString s;
        for (int k = 1; k <= grid(n).slotCount(); ++k)
            s += QString::number(grid(n).choiceCursor(k));
        return s;
    }
    QString fresh(int n) { return QString(grid(n).slotCount(), QChar('?')); }
    QString ones(int n) { return QString(grid(n).slotCount(), QChar('1')); }
    // The frame after a right answer: Done and Restart are gone and the next button has appeared.
    // A false result says that at least one of the three differs, not which one.
    bool solvedFrame(int n) {
        return control(n, workbook::names::doneButton)->isHidden() &&
               control(n, workbook::names::restartButton)->isHidden() &&
               !control(n, workbook::names::nextButton)->isHidden();
    }

private slots:
    void initTestCase() { startSession(); }
    void cleanupTestCase() { endSession(); }
    // Each test begins on screen 1 and shows the screen it needs. The 2000 ms let timers that are
    // created running make their first tick, so that it cannot fall into a period measured by a
    // test.
    void init() { open(1, 2000); }
    void cleanup() { close(); }

    void clicksCycleTheSlot_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<char>("shown");
        QTest::addColumn<int>("cursor");
        QTest::newRow("fresh") << 4 << 1 << "" << '?' << 1;
        QTest::newRow("one") << 5 << 2 << "p" << 'c' << 2;
        QTest::newRow("two") << 5 << 3 << "pp" << 't' << 3;
        // The cursor names the option the next click shows, counted from 1. Three clicks show the
        // square and bring the cursor back to 1; the fourth shows the circle and moves it to 2.
        QTest::newRow("three") << 6 << 1 << "ppp" << 's' << 1;
        QTest::newRow("four: circle, never ?") << 6 << 6 << "pppp" << 'c' << 2;
        QTest::newRow("seven") << 4 << 1 << "ppppppp" << 'c' << 2;
        QTest::newRow("bevel once") << 4 << 1 << "b" << 'c' << 2;
        QTest::newRow("bevel on each figure") << 5 << 4 << "bbbb" << 'c' << 2;
        // A click on the bevel counts the same as one on the picture. Five mixed clicks make one
        // full round of three and two more, hence the triangle with the cursor at 3.
        QTest::newRow("bevel and picture mixed") << 6 << 3 << "bpbpb" << 't' << 3;
    }
    void clicksCycleTheSlot() {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(QString, clicks);
        QFETCH(char, shown);
        QFETCH(int, cursor);
        show(n);
        for (QChar where : clicks)
            clickSlot(n, k, where.toLatin1());
        // Start from an untouched grid and change one character, so the comparison covers the slot
        // under test and its neighbours together. Slots count from 1 and string positions from 0,
        // hence k - 1.
        QString expectShows = fresh(n), expectCursors = ones(n);
        expectShows[k - 1] = QChar::fromLatin1(shown);
        expectCursors[k - 1] = QChar('0' + cursor);
        QCOMPARE(shows(n), expectShows); // the other slots are untouched
        QCOMPARE(cursors(n), expectCursors);
    }

    // The given figures and the answers make a grid holding each figure once in every row and
    // column, as the child sees it; pressing a given figure changes nothing.
    void solvedGridIsALatinSquare_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("given");
        // The nine cells are either given or slots, and the solution has one digit per slot.
        // Screen 4 has 9 - 1 = 8 given figures, screen 5 has 9 - 4 = 5 and screen 6 has 9 - 6 = 3.
        for (int n : {4, 5, 6})
            QTest::newRow(qPrintable(QString::number(n))) << n << 9 - int(strlen(solutions[n - 4]));
    }
    void solvedGridIsALatinSquare() {
        QFETCH(int, n);
        QFETCH(int, given);
        show(n);
        int buttons = 0;
        for (QPushButton *b : grid(n).client()->findChildren<QPushButton *>()) {
            // The given figures are told from other buttons by their size of 89 by 89. The count
            // after the loop guards this filter: if the size changed, no button would match and
            // the clicks would prove nothing.
            if (b->size() != QSize(89, 89))
                continue;
            ++buttons;
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->iconSize(), QSize(65, 65));
            click(b);
        }
        QCOMPARE(buttons, given);
        QCOMPARE(shows(n), fresh(n));
        QCOMPARE(cursors(n), ones(n));
        QCOMPARE(verdict(n), QString());

        fill(n, QString::fromLatin1(solutions[n - 4]));
        // The grid is read from the drawn picture because the given figures are plain buttons that
        // shows() does not cover.
        const QImage shot = grid(n).client()->grab().toImage();
        QString cells;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                // Takes the pixel in the middle of each cell. Cells lie 88 pixels apart, so the
                // first is read at (16 + 44, 96 + 44) = (60, 140) and the last at (236, 316).
                const QColor c = shot.pixelColor(16 + 88 * column + 44, 96 + 88 * row + 44);
                char f = '?';
                for (char figure : {'c', 't', 's'})
                    if (c == figureColour(figure))
                        f = figure;
                // A pixel of another colour leaves "?", which makes the counts below fail and
                // prints the nine characters read.
                cells += QChar::fromLatin1(f);
            }
        for (int i = 0; i < 3; ++i) {
            const QString row = cells.mid(3 * i, 3);
            // The cells were read row by row, so those of one column are three apart: for i = 1
            // they are 1, 4 and 7.
            const QString column = QString(cells[i]) + cells[i + 3] + cells[i + 6];
            for (QChar f : {'c', 't', 's'}) {
                QVERIFY2(row.count(f) == 1, qPrintable(cells));
                QVERIFY2(column.count(f) == 1, qPrintable(cells));
            }
        }
        // The same clicks must also satisfy the screen's own check, which ties the solutions used
        // here to those behind Done.
        done(n);
        QCOMPARE(verdict(n), verdictRight);
    }

    void wrongDoneResetsEverySlot_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("counts");
        QTest::newRow("4: ?") << 4 << "0";
        QTest::newRow("4: circle") << 4 << "1";
        QTest::newRow("4: square") << 4 << "3";
        QTest::newRow("5: three right, one ?") << 5 << "2120";
        // The answer is 2123. The third slot gets a third click and shows the square where the
        // triangle belongs.
        QTest::newRow("5: one past its answer") << 5 << "2133";
        // The last slot needs three clicks for the square; the fourth takes it on to the circle.
        QTest::newRow("6: five right, one wrong") << 6 << "321214";
        QTest::newRow("6: ? first, the rest right") << 6 << "021213";
    }
    void wrongDoneResetsEverySlot() {
        QFETCH(int, n);
        QFETCH(QString, counts);
        show(n);
        fill(n, counts);
        done(n);
        QCOMPARE(verdict(n), verdictWrong);
        QCOMPARE(shows(n), fresh(n));
        QCOMPARE(cursors(n), ones(n));
        QVERIFY(!solvedFrame(n));
        // Asked one by one, since solvedFrame() is already false when a single button differs.
        QVERIFY(!control(n, workbook::names::doneButton)->isHidden());
        QVERIFY(control(n, workbook::names::nextButton)->isHidden());
        // One click on every slot must show circles throughout. A slot that had lost its picture
        // but kept its cursor would show another figure.
        fill(n, QString(grid(n).slotCount(), QChar('1')));
        QCOMPARE(shows(n), QString(grid(n).slotCount(), QChar('c')));
        step(2000);
        QCOMPARE(verdict(n), QString());
    }

    void screen4RightAnswerClearsTheSlotAndLaterTheVerdict() {
        show(4);
        fill(4, "2");
        QCOMPARE(shows(4), QString("t"));
        done(4);
        QCOMPARE(verdict(4), verdictRight);
        QVERIFY(solvedFrame(4));
        QCOMPARE(shows(4), QString("?")); // at once
        QCOMPARE(cursors(4), QString("1"));
        // The slot empties at once but the verdict stays for 2000 ms. One millisecond before the
        // end it still stands, and the next one removes it and leaves the timer off.
        step(1999);
        QCOMPARE(verdict(4), verdictRight);
        step(1);
        QCOMPARE(verdict(4), QString());
        QVERIFY(!grid(4).verdictTimer.enabled());
        QVERIFY(solvedFrame(4));
        fill(4, "1"); // the slot still cycles on the solved screen
        QCOMPARE(shows(4), QString("c"));
        click(control(4, "nextButton"));
        QVERIFY(book->screen(5).isVisible());
    }

    void rightAnswerStaysOn5And6_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("cursorsAfter");
        QTest::newRow("5") << 5 << "2123"
                           << "tcts"
                           << "3231";
        // The answer is 321213. Slots 2 to 5 get three extra clicks, a full round, and so show the
        // same figures: five clicks give the triangle just as two do. Done judges what is shown,
        // not how often it was clicked.
        QTest::newRow("6, slots clicked past a full turn") << 6 << "354543"
                                                           << "stctcs"
                                                           << "132321";
    }
    void rightAnswerStaysOn5And6() {
        QFETCH(int, n);
        QFETCH(QString, counts);
        QFETCH(QString, shown);
        QFETCH(QString, cursorsAfter);
        show(n);
        fill(n, counts);
        done(n);
        QCOMPARE(verdict(n), verdictRight);
        QVERIFY(solvedFrame(n));
        QCOMPARE(shows(n), shown);
        QCOMPARE(cursors(n), cursorsAfter);
        // Unlike screen 4, a right answer starts no timer here, so even 10000 ms later the verdict
        // and the figures are unchanged.
        QVERIFY(!grid(n).verdictTimer.enabled());
        step(10000);
        QCOMPARE(verdict(n), verdictRight);
        QCOMPARE(shows(n), shown);
    }

    void restartStartsTheTimerAndResets_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("counts");
        QTest::newRow("4") << 4 << "1";
        QTest::newRow("5") << 5 << "2123";
        QTest::newRow("6") << 6 << "312";
    }
    void restartStartsTheTimerAndResets() {
        QFETCH(int, n);
        QFETCH(QString, counts);
        show(n);
        fill(n, counts);
        restart(n);
        QCOMPARE(shows(n), fresh(n));
        QCOMPARE(cursors(n), ones(n));
        QVERIFY(grid(n).verdictTimer.enabled());
        QCOMPARE(verdict(n), QString());
        // Runs out the period that Restart began, so that the next one is counted from the Done
        // below.
        step(2000);

        done(n); // wrong: "Неверно!" until 2000 ms later
        // Restart comes 1500 ms into the period of 2000. If it began a new period, the verdict
        // would still be standing after the last 500 ms.
        step(1500);
        fill(n, counts);
        restart(n);
        QCOMPARE(shows(n), fresh(n));
        QCOMPARE(verdict(n), verdictWrong);
        QVERIFY(!control(n, workbook::names::doneButton)->isHidden());
        QVERIFY(control(n, workbook::names::nextButton)->isHidden());
        step(500); // the period of the wrong Done ends; Restart did not start a new one
        QCOMPARE(verdict(n), QString());
    }

    void leavingAndComingBackKeepsTheGrid() {
        show(6);
        // The digits give circle, triangle, none, square, none and circle, with the cursors at 2,
        // 3, 1, 1, 1 and 2. One more click on each slot after the return must go on from there,
        // giving "tsccct".
        fill(6, "120301");
        QCOMPARE(shows(6), QString("ct?s?c"));
        click(control(6, "jumpButton1"));       // to screen 1
        click(&book->screen(1), "jumpButton6"); // back to 6
        QVERIFY(grid(6).isVisible());
        QCOMPARE(shows(6), QString("ct?s?c"));
        QCOMPARE(cursors(6), QString("231112"));
        fill(6, "111111");
        QCOMPARE(shows(6), QString("tsccct"));
    }

    void eachScreenKeepsItsOwnCursors() {
        show(5);
        // Clicks the first slot of screen 5 only. Its circle and its cursor are read again while
        // screen 6 is showing, after the same slot there has been clicked.
        fill(5, "1");
        click(control(5, "jumpButton6")); // to 6
        QCOMPARE(cursors(6), QString("111111"));
        fill(6, "1");
        QCOMPARE(shows(5), QString("c???"));
        QCOMPARE(cursors(5), QString("2111"));
    }
};

QTEST_MAIN(FiguresTest)
#include "tst_figures.moc"
