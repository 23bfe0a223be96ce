// The check colours purple exactly the cells of its crossword whose whole text is none of the cell's
// accepted forms; "Очистка" empties and uncolours both crosswords.
#include "Fixture.h"

#include <QClipboard>
#include <QGuiApplication>

using fixture::cellsOf;
using fixture::purple;
using fixture::solution;

class CheckTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<fixture::Window> w;

    static std::vector<int> all(int crossword) { return cellsOf(crossword); }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() { w = std::make_unique<fixture::Window>(); }
    void cleanup() { w.reset(); }

    // Both crosswords solved, then one cell given a text: the check of its crossword colours that cell
    // alone, or nothing.
    void oneCellAgainstItsForms_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrong");
        // both cases of the Cyrillic letter
        QTest::newRow("К capital") << 41 << "К" << false;
        QTest::newRow("к small") << 41 << "к" << false;
        QTest::newRow("ш small") << 1 << "ш" << false;
        QTest::newRow("ъ small") << 42 << "ъ" << false;
        // the Latin look-alikes
        QTest::newRow("A in А") << 28 << "A" << false;
        QTest::newRow("a in А") << 2 << "a" << false;
        QTest::newRow("B in В") << 29 << "B" << false;
        QTest::newRow("e in Е") << 15 << "e" << false;
        QTest::newRow("N in И") << 35 << "N" << false;
        QTest::newRow("k in К") << 46 << "k" << false;
        QTest::newRow("M in М") << 12 << "M" << false;
        QTest::newRow("h in Н") << 6 << "h" << false;
        QTest::newRow("O in О") << 24 << "O" << false;
        QTest::newRow("p in Р") << 39 << "p" << false;
        QTest::newRow("c in С") << 31 << "c" << false;
        QTest::newRow("T in Т") << 21 << "T" << false;
        QTest::newRow("y in У") << 38 << "y" << false;
        // letters that have none
        QTest::newRow("b in Б") << 25 << "b" << true;
        QTest::newRow("r in Г") << 11 << "r" << true;
        QTest::newRow("D in Д") << 10 << "D" << true;
        QTest::newRow("JI in Л") << 13 << "JI" << true;
        QTest::newRow("L in Л") << 27 << "L" << true;
        QTest::newRow("u in Ц") << 44 << "u" << true;
        QTest::newRow("W in Ш") << 1 << "W" << true;
        QTest::newRow("b in Ъ") << 42 << "b" << true;
        // "r" only in the last cell of МОНИТОР
        QTest::newRow("r in Edit20") << 20 << "r" << false;
        QTest::newRow("R in Edit20") << 20 << "R" << true;
        QTest::newRow("r in Edit8") << 8 << "r" << true;
        QTest::newRow("r in Edit39") << 39 << "r" << true;
        // whole texts only
        QTest::newRow("two letters") << 26 << "КК" << true;
        QTest::newRow("space after") << 26 << "К " << true;
        QTest::newRow("space before") << 26 << " К" << true;
        QTest::newRow("space") << 26 << " " << true;
        QTest::newRow("empty") << 26 << "" << true;
        QTest::newRow("tab") << 3 << "О\t" << true;
        QTest::newRow("emoji") << 3 << "😀" << true;
        QTest::newRow("и and a combining breve") << 22 << "и\u0306" << true;
        QTest::newRow("й in И") << 22 << "й" << true;
        // shared cells, right
        QTest::newRow("К of КЛАВИАТУРА and КЛАСС") << 26 << "К" << false;
        QTest::newRow("И of КЛАВИАТУРА and ЦИКЛ") << 35 << "и" << false;
        QTest::newRow("Т of КЛАВИАТУРА and ОБЪЕКТ") << 37 << "Т" << false;
        QTest::newRow("Л of АЛГОРИТМ and ШАБЛОН") << 13 << "Л" << false;
        QTest::newRow("О of АЛГОРИТМ and МЕТОД") << 9 << "о" << false;
        QTest::newRow("И of АЛГОРИТМ and МОНИТОР") << 22 << "И" << false;
        // a letter of a neighbouring square
        QTest::newRow("Л of Edit27 in Edit28") << 28 << "Л" << true;
        QTest::newRow("А of Edit33 in Edit34") << 34 << "А" << true;
        QTest::newRow("Л of Edit45 in Edit41") << 41 << "Л" << true;
        QTest::newRow("Г of Edit11 in Edit13") << 13 << "Г" << true;
        QTest::newRow("Т of Edit14 in Edit15") << 15 << "Т" << true;
    }
    void oneCellAgainstItsForms() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(bool, wrong);
        const int crossword = n <= 23 ? 2 : 1;
        w->solve(1);
        w->solve(2);
        w->cell(n)->setText(text);
        w->show(crossword);
        w->check(crossword);
        QCOMPARE(w->purpleCells(), wrong ? std::vector<int>{n} : std::vector<int>{});
        QCOMPARE(w->cell(n)->text(), text);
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
        QCOMPARE(w->purpleCells(), all(crossword));
        QCOMPARE(all(crossword).size(), crossword == 1 ? 22u : 23u);
        // the letter colour stays as it was
        QCOMPARE(w->cell(all(crossword).front())->palette().color(QPalette::Text),
                 crossword == 1 ? QColor(128, 0, 128) : QColor(255, 0, 0));
    }

    void purpleStaysThroughACorrectedLetterAndLaterChecks() {
        w->solve(1);
        w->cell(29)->setText("Б");
        w->show(1);
        w->check(1);
        QCOMPARE(w->purpleCells(), std::vector<int>{29});
        w->cell(29)->setText("В");
        w->check(1);
        w->check(1);
        QCOMPARE(w->purpleCells(), std::vector<int>{29});
        QCOMPARE(w->cell(29)->text(), QString("В"));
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
                w->cell(n)->setText("Ж");
                w->cell(n)->setColor(purple);
            }
        if (shown)
            w->show(shown);
        w->menu("N2");
        for (int crossword : {1, 2})
            for (int n : all(crossword)) {
                QCOMPARE(w->cell(n)->text(), QString());
                QCOMPARE(w->cell(n)->color(), fixture::window);
            }
        QCOMPARE(w->panel(1)->isVisible(), shown == 1);
        QCOMPARE(w->panel(2)->isVisible(), shown == 2);
    }

    void switchingCrosswordsKeepsLettersAndColours() {
        w->show(1);
        w->cell(24)->setText("О");
        w->check(1);
        w->show(2);
        w->cell(1)->setText("Ш");
        w->check(2);
        w->show(2); // the crossword already shown: nothing changes
        w->show(1);
        w->show(2);
        w->show(1);
        QCOMPARE(w->cell(24)->text(), QString("О"));
        QCOMPARE(w->cell(1)->text(), QString("Ш"));
        std::vector<int> expected;
        for (int crossword : {2, 1})
            for (int n : all(crossword))
                if (n != 24 && n != 1)
                    expected.push_back(n);
        QCOMPARE(w->purpleCells(), expected);
    }

    // A 1 MB paste is refused: the square keeps its letter, still selected, and a letter typed then
    // replaces it (and is wrong).
    void aLongPasteIsRefused() {
        w->solve(1);
        w->show(1);
        const QString big = QString(1 << 20, QChar(u'К'));
        QGuiApplication::clipboard()->setText(big);
        ui::Edit *cell = w->cell(26);
        support::click(cell);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        const QString before = cell->text();
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cell->text(), before);
        QCOMPARE(cell->selectedText(), before);
        fixture::type(cell, QStringLiteral("Ы"));
        w->check(1);
        QCOMPARE(w->purpleCells(), std::vector<int>{26});
    }
};

QTEST_MAIN(CheckTest)
#include "tst_check.moc"
