// The word's rules alone, without a window or a QApplication: the letters of the row, the word the
// finished drags make, what "СЛОВО" shows and "НОВОЕ СЛОВО" empties, and where the keys put the next
// letter's tile.
#include "wordmaker/rules/Word.h"

#include <QTest>

using namespace wordmaker;

// Replays short lists of steps on a fresh Word and then compares its letters, its shown text and
// its next place. A data function fills a table, and Qt Test runs the function of the same name
// once for each row, so a new case needs only a new row. Each row builds its own Word, so nothing
// carries over from one case to the next.
class WordTest : public QObject {
    Q_OBJECT

private slots:
    void theRowSpellsItsWordATileALetter() {
        QString row;
        for (int n = 1; n <= tileCount; ++n) {
            // Tiles count from 1. The length is checked tile by tile because the joined row alone
            // could not tell a tile with two letters beside an empty one.
            QCOMPARE(letterOf(n).size(), 1);
            row += letterOf(n);
        }
        QCOMPARE(row, QString("АЛГОРИТМИЗАЦИЯ"));
    }

    // Each step is a tile's finished drag (1 to 14), 0 for "СЛОВО" and -1 for "НОВОЕ СЛОВО".
    void theWordIsTheOrderOfTheDrags_data() {
        // The values streamed into a row must follow the order and the types of these columns.
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("nextPlace");
        QTest::newRow("nothing yet") << QList<int>{} << ""
                                     << "" << 0;
        QTest::newRow("МИР") << QList<int>{8, 6, 5} << "МИР"
                             << "" << 3;
        QTest::newRow("the two А and the three И alike") << QList<int>{1, 11, 6, 9, 13} << "ААИИИ"
                                                         << "" << 5;
        QTest::newRow("the same tile again") << QList<int>{2, 6, 6, 5, 5} << "ЛИИРР"
                                             << "" << 5;
        // Tiles 3 and 4 make ГО, which is shown. Tiles 5 and 1 then lengthen the word to ГОРА, but
        // the shown text stays ГО until the next show.
        QTest::newRow("shown, then more letters") << QList<int>{3, 4, 0, 5, 1} << "ГОРА"
                                                  << "ГО" << 4;
        // Showing replaces the earlier text: ЛАЦ shown twice and then ЛАЦЯ leaves ЛАЦЯ, not the
        // three joined together.
        QTest::newRow("shown twice") << QList<int>{2, 1, 12, 0, 0, 14, 0} << "ЛАЦЯ"
                                     << "ЛАЦЯ" << 4;
        QTest::newRow("an empty word shown") << QList<int>{0} << ""
                                             << "" << 0;
        QTest::newRow("a new word empties both") << QList<int>{4, 11, 0, -1} << ""
                                                 << "" << 0;
        QTest::newRow("a new word, then letters") << QList<int>{4, 11, 0, -1, 7, 0} << "Т"
                                                  << "Т" << 1;
        QTest::newRow("fourteen letters: the first place again")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << "АЛГОРИТМИЗАЦИЯ"
            << "" << 0;
        // Places count from 0 and wrap after fourteen, so fifteen letters give 15 - 14 = 1, while
        // the word itself keeps growing.
        QTest::newRow("fifteen letters: the second place")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1} << "АЛГОРИТМИЗАЦИЯА"
            << "" << 1;
    }
    void theWordIsTheOrderOfTheDrags() {
        QFETCH(QList<int>, steps);
        QFETCH(QString, letters);
        QFETCH(QString, shown);
        QFETCH(int, nextPlace);
        Word word;
        for (int step : steps) {
            if (step > 0)
                word.add(step);
            else if (step == 0)
                word.show();
            else
                word.clear();
        }
        QCOMPARE(word.letters(), letters);
        QCOMPARE(word.shown(), shown);
        QCOMPARE(word.nextPlace(), nextPlace);
    }
};

QTEST_APPLESS_MAIN(WordTest)
#include "word.moc"
