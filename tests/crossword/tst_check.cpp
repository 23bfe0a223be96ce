// The check colours purple exactly the cells of its crossword whose whole text is none of the cell's
// accepted forms; "Очистка" empties and uncolours both crosswords.
#include "Fixture.h"

#include <QClipboard>
#include <QGuiApplication>

using fixture::cellsOf;
using fixture::purple;
using fixture::solution;

// Each test function, and each data row of one, gets a new window from init(), so letters and
// colours left by one cannot reach the next. The session is made once and outlasts all these
// windows, since cleanup() drops the last of them before cleanupTestCase() runs.
class CheckTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<fixture::Window> w;

    // The numbers come in rising order, as they are read from a std::map's keys. purpleCells()
    // goes through the cells in the same order, so lists built from this can be compared with it
    // element by element.
    static std::vector<int> all(int crossword) { return cellsOf(crossword); }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() { w = std::make_unique<fixture::Window>(); }
    void cleanup() { w.reset(); }

    // Both crosswords solved, then one cell given a text: the check of its crossword colours that cell
    // alone, or nothing. (Every form against every letter: tests/crossword/rules.cpp.)
    void oneCellAgainstItsForms_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("Cyrillic") << 1 << 17 << "к" << false;
        QTest::newRow("a Latin look-alike") << 2 << 21 << "T" << false;
        // The same "r" is right in cell 20 of crossword 2 and wrong in cell 8, so a form accepted
        // for one cell must not leak to another.
        QTest::newRow("the one extra form") << 2 << 20 << "r" << false;
        QTest::newRow("the extra form elsewhere") << 2 << 8 << "r" << true;
        QTest::newRow("a shared square") << 1 << 11 << "и" << false;
        QTest::newRow("a wrong letter") << 1 << 5 << "Л" << true;
        // Cell 3 takes a single К; "КК" is wrong because the whole text is compared, not its first
        // letter.
        QTest::newRow("two letters") << 1 << 3 << "КК" << true;
    }
    void oneCellAgainstItsForms() {
        QFETCH(int, crossword);
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(bool, wrong);
        // With both crosswords solved, the cell under test is the only one that can turn purple; a
        // purple cell anywhere else, in the other crossword too, fails the comparison below.
        w->solve(1);
        w->solve(2);
        w->cell(crossword, n)->setText(text);
        w->show(crossword);
        w->check(crossword);
        // For the row "a wrong letter" this expects the one cell {1, 5}, for "Cyrillic" an empty
        // list.
        QCOMPARE(w->purpleCells(),
                 (wrong ? std::vector<fixture::Cell>{{crossword, n}} : std::vector<fixture::Cell>{}));
        // The check may colour a cell but must leave its text alone.
        QCOMPARE(w->cell(crossword, n)->text(), text);
    }

    void emptyCellsAllTurnPurpleInTheCheckedCrosswordOnly_data() {
        QTest::addColumn<int>("crossword");
        QTest::newRow("crossword 1") << 1;
        QTest::newRow("crossword 2") << 2;
    }
    void emptyCellsAllTurnPurpleInTheCheckedCrosswordOnly() {
        QFETCH(int, crossword);
        w->show(crossword);
        w->check(crossword);
        std::vector<fixture::Cell> cells;
        for (int n : all(crossword))
            cells.push_back({crossword, n});
        // The other crossword is just as empty, so its cells would be in this list if the check
        // reached beyond its own crossword.
        QCOMPARE(w->purpleCells(), cells);
        QCOMPARE(all(crossword).size(), crossword == 1 ? 22u : 23u);
        // the letter colour stays as it was
        QCOMPARE(w->cell(crossword, 1)->palette().color(QPalette::Text),
                 crossword == 1 ? QColor(128, 0, 128) : QColor(255, 0, 0));
    }

    void purpleStaysThroughACorrectedLetterAndLaterChecks() {
        w->solve(1);
        w->cell(1, 6)->setText("Б");
        w->show(1);
        w->check(1);
        QCOMPARE(w->purpleCells(), (std::vector<fixture::Cell>{{1, 6}}));
        w->cell(1, 6)->setText("В");
        // Every cell is right by now, yet cell 6 stays purple: a check adds purple and takes none
        // away.
        w->check(1);
        w->check(1);
        QCOMPARE(w->purpleCells(), (std::vector<fixture::Cell>{{1, 6}}));
        QCOMPARE(w->cell(1, 6)->text(), QString("В"));
    }

    void clearRestoresBothCrosswordsWhicheverIsShown_data() {
        QTest::addColumn<int>("shown"); // 0: none
        QTest::newRow("none shown") << 0;
        QTest::newRow("crossword 1 shown") << 1;
        QTest::newRow("crossword 2 shown") << 2;
    }
    void clearRestoresBothCrosswordsWhicheverIsShown() {
        QFETCH(int, shown);
        for (int crossword : {1, 2})
            for (int n : all(crossword)) {
                // Text and colour are set directly, so the crossword that is not shown has
                // something to clear as well.
                w->cell(crossword, n)->setText("Ж");
                w->cell(crossword, n)->setColor(purple);
            }
        if (shown)
            w->show(shown);
        w->menu("clearItem");
        for (int crossword : {1, 2})
            for (int n : all(crossword)) {
                QCOMPARE(w->cell(crossword, n)->text(), QString());
                QCOMPARE(w->cell(crossword, n)->color(), fixture::window);
            }
        // Clearing must not switch crosswords: with shown 0 both panels stay hidden, with 1 or 2
        // that panel alone stays visible.
        QCOMPARE(w->panel(1)->isVisible(), shown == 1);
        QCOMPARE(w->panel(2)->isVisible(), shown == 2);
    }

    void switchingCrosswordsKeepsLettersAndColours() {
        w->show(1);
        w->cell(1, 1)->setText("О");
        w->check(1);
        w->show(2);
        w->cell(2, 1)->setText("Ш");
        w->check(2);
        w->show(2); // the crossword already shown: nothing changes
        w->show(1);
        w->show(2);
        w->show(1);
        QCOMPARE(w->cell(1, 1)->text(), QString("О"));
        QCOMPARE(w->cell(2, 1)->text(), QString("Ш"));
        // Cell 1 of each crossword holds its right letter and the rest are empty, so the two
        // checks leave 21 and 22 purple cells, 43 in all, crossword 1's first as purpleCells()
        // lists them.
        std::vector<fixture::Cell> expected;
        for (int crossword : {1, 2})
            for (int n : all(crossword))
                if (n != 1)
                    expected.push_back({crossword, n});
        QCOMPARE(w->purpleCells(), expected);
    }

    // A 1 MB paste is refused: the square keeps its letter, still selected, and a letter typed then
    // replaces it (and is wrong).
    void aLongPasteIsRefused() {
        // Solved first, so that cell 3 is the only one that can be purple at the end.
        w->solve(1);
        w->show(1);
        const QString big = QString(1 << 20, QChar(u'К'));
        QGuiApplication::clipboard()->setText(big);
        ui::LineEdit *cell = w->cell(1, 3);
        support::click(cell);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        const QString before = cell->text();
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cell->text(), before);
        // The selection has to outlive the refused paste, since it is what makes the next typed
        // letter replace the old one.
        QCOMPARE(cell->selectedText(), before);
        fixture::type(cell, QStringLiteral("Ы"));
        w->check(1);
        QCOMPARE(w->purpleCells(), (std::vector<fixture::Cell>{{1, 3}}));
    }
};

// The windows need a QApplication, which this macro makes before the test object; rules.cpp has no
// widgets and does without one.
QTEST_MAIN(CheckTest)
#include "tst_check.moc"
