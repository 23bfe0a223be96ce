// The crossword's rules without a widget: each cell against its accepted forms, the marks a check
// leaves, and the two grids, whose crossing words agree on their shared squares.
#include "crossword/rules/Grids.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using crossword::Puzzle;

namespace {

Puzzle puzzle(int crossword) {
    return Puzzle(crossword == 1 ? crossword::crossword1Grid : crossword::crossword2Grid,
                  crossword::letterForms);
}

// Every cell given its letter.
void solve(Puzzle &p) {
    for (int n = 1; n <= p.cellCount(); ++n)
        p.enter(n, QString(p.cell(n).letter));
}

std::vector<int> all(const Puzzle &p) {
    std::vector<int> numbers;
    for (int n = 1; n <= p.cellCount(); ++n)
        numbers.push_back(n);
    return numbers;
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    // The crossword solved, then one cell given a text: the check finds that cell alone wrong, or none.
    void oneCellAgainstItsForms_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrong");
        // both cases of the Cyrillic letter
        QTest::newRow("К capital") << 1 << 17 << "К" << false;
        QTest::newRow("к small") << 1 << 17 << "к" << false;
        QTest::newRow("ш small") << 2 << 1 << "ш" << false;
        QTest::newRow("ъ small") << 1 << 18 << "ъ" << false;
        // the Latin look-alikes
        QTest::newRow("A in А") << 1 << 5 << "A" << false;
        QTest::newRow("a in А") << 2 << 2 << "a" << false;
        QTest::newRow("B in В") << 1 << 6 << "B" << false;
        QTest::newRow("e in Е") << 2 << 15 << "e" << false;
        QTest::newRow("N in И") << 1 << 11 << "N" << false;
        QTest::newRow("k in К") << 1 << 22 << "k" << false;
        QTest::newRow("M in М") << 2 << 12 << "M" << false;
        QTest::newRow("h in Н") << 2 << 6 << "h" << false;
        QTest::newRow("O in О") << 1 << 1 << "O" << false;
        QTest::newRow("p in Р") << 1 << 15 << "p" << false;
        QTest::newRow("c in С") << 1 << 7 << "c" << false;
        QTest::newRow("T in Т") << 2 << 21 << "T" << false;
        QTest::newRow("y in У") << 1 << 14 << "y" << false;
        // letters that have none
        QTest::newRow("b in Б") << 1 << 2 << "b" << true;
        QTest::newRow("r in Г") << 2 << 11 << "r" << true;
        QTest::newRow("D in Д") << 2 << 10 << "D" << true;
        QTest::newRow("JI in Л") << 2 << 13 << "JI" << true;
        QTest::newRow("L in Л") << 1 << 4 << "L" << true;
        QTest::newRow("u in Ц") << 1 << 20 << "u" << true;
        QTest::newRow("W in Ш") << 2 << 1 << "W" << true;
        QTest::newRow("b in Ъ") << 1 << 18 << "b" << true;
        // "r" only in the last cell of МОНИТОР
        QTest::newRow("r in cell 20 of crossword 2") << 2 << 20 << "r" << false;
        QTest::newRow("R in cell 20 of crossword 2") << 2 << 20 << "R" << true;
        QTest::newRow("r in cell 8 of crossword 2") << 2 << 8 << "r" << true;
        QTest::newRow("r in cell 15 of crossword 1") << 1 << 15 << "r" << true;
        // whole texts only
        QTest::newRow("two letters") << 1 << 3 << "КК" << true;
        QTest::newRow("space after") << 1 << 3 << "К " << true;
        QTest::newRow("space before") << 1 << 3 << " К" << true;
        QTest::newRow("space") << 1 << 3 << " " << true;
        QTest::newRow("empty") << 1 << 3 << "" << true;
        QTest::newRow("tab") << 2 << 3 << "О\t" << true;
        QTest::newRow("emoji") << 2 << 3 << "😀" << true;
        QTest::newRow("и and a combining breve") << 2 << 22 << "и\u0306" << true;
        QTest::newRow("й in И") << 2 << 22 << "й" << true;
        // shared cells, right
        QTest::newRow("К of КЛАВИАТУРА and КЛАСС") << 1 << 3 << "К" << false;
        QTest::newRow("И of КЛАВИАТУРА and ЦИКЛ") << 1 << 11 << "и" << false;
        QTest::newRow("Т of КЛАВИАТУРА and ОБЪЕКТ") << 1 << 13 << "Т" << false;
        QTest::newRow("Л of АЛГОРИТМ and ШАБЛОН") << 2 << 13 << "Л" << false;
        QTest::newRow("О of АЛГОРИТМ and МЕТОД") << 2 << 9 << "о" << false;
        QTest::newRow("И of АЛГОРИТМ and МОНИТОР") << 2 << 22 << "И" << false;
        // a letter of a neighbouring square
        QTest::newRow("Л of the next square, in cell 5 of crossword 1") << 1 << 5 << "Л" << true;
        QTest::newRow("А of the next square, in cell 10 of crossword 1") << 1 << 10 << "А" << true;
        QTest::newRow("Л of the next square, in cell 17 of crossword 1") << 1 << 17 << "Л" << true;
        QTest::newRow("Г of the next square, in cell 13 of crossword 2") << 2 << 13 << "Г" << true;
        QTest::newRow("Т of the next square, in cell 15 of crossword 2") << 2 << 15 << "Т" << true;
    }
    void oneCellAgainstItsForms() {
        QFETCH(int, crossword);
        QFETCH(int, n);
        QFETCH(QString, text);
        QFETCH(bool, wrong);
        Puzzle p = puzzle(crossword);
        solve(p);
        QCOMPARE(p.check(), std::vector<int>{});
        p.enter(n, text);
        QCOMPARE(p.right(n), !wrong);
        QCOMPARE(p.check(), wrong ? std::vector<int>{n} : std::vector<int>{});
        QCOMPARE(p.cell(n).marked, wrong);
    }

    // A text of a megabyte is wrong, compared at once.
    void aLongTextIsWrong() {
        Puzzle p = puzzle(1);
        solve(p);
        p.enter(3, QString(1 << 20, QChar(u'К')));
        QCOMPARE(p.check(), std::vector<int>{3});
    }

    void emptyCellsAreAllWrong_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<int>("cells");
        QTest::newRow("crossword 1") << 1 << 22;
        QTest::newRow("crossword 2") << 2 << 23;
    }
    void emptyCellsAreAllWrong() {
        QFETCH(int, crossword);
        QFETCH(int, cells);
        Puzzle p = puzzle(crossword);
        QCOMPARE(p.cellCount(), cells);
        QCOMPARE(p.check(), all(p));
    }

    // A mark stays through a corrected letter and later checks; unmark() takes every mark away, and
    // the next check marks only what is wrong then.
    void marksStayUntilUnmarked() {
        Puzzle p = puzzle(1);
        solve(p);
        p.enter(6, QStringLiteral("Б"));
        p.enter(7, QStringLiteral("Ж"));
        QCOMPARE(p.check(), (std::vector<int>{6, 7}));
        p.enter(6, QStringLiteral("В"));
        QCOMPARE(p.check(), std::vector<int>{7});
        QCOMPARE(p.check(), std::vector<int>{7});
        QVERIFY(p.cell(6).marked);
        QVERIFY(p.cell(7).marked);
        p.unmark();
        QVERIFY(!p.cell(6).marked);
        QVERIFY(!p.cell(7).marked);
        QCOMPARE(p.check(), std::vector<int>{7});
        QVERIFY(!p.cell(6).marked);
        QCOMPARE(p.cell(6).text, QStringLiteral("В"));
    }

    // Every letter of every word is in its cell: words that cross agree on the square they share, and
    // that cell knows both its places. No two cells lie on one square.
    void theWordsAgreeWhereTheyCross_data() {
        QTest::addColumn<int>("crossword");
        QTest::addColumn<int>("shared");
        QTest::newRow("crossword 1") << 1 << 3;
        QTest::newRow("crossword 2") << 2 << 3;
    }
    void theWordsAgreeWhereTheyCross() {
        QFETCH(int, crossword);
        QFETCH(int, shared);
        const Puzzle p = puzzle(crossword);
        for (const crossword::Word &word : p.words()) {
            const QString answer = QString::fromUtf8(word.answer);
            QCOMPARE(qsizetype(word.cells.size()), answer.size());
            for (int k = 1; k <= int(word.cells.size()); ++k) {
                const Puzzle::Cell &c = p.cell(word.cells[size_t(k - 1)]);
                QCOMPARE(c.letter, answer[k - 1]);
                QVERIFY(std::any_of(c.places.begin(), c.places.end(), [&](const Puzzle::Place &place) {
                    return place.word == word.number && place.direction == word.direction &&
                           place.letter == k;
                }));
            }
        }
        int twice = 0;
        QSet<std::pair<int, int>> squares;
        for (int n = 1; n <= p.cellCount(); ++n) {
            twice += p.cell(n).places.size() == 2;
            squares.insert({p.cell(n).at.x(), p.cell(n).at.y()});
        }
        QCOMPARE(twice, shared);
        QCOMPARE(squares.size(), qsizetype(p.cellCount()));
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules.moc"
