// The workbook's rules without widgets: a row of choices (the figure slots, a sign, the clothing
// cards), the comparison of two counts and the coordinate cipher, each driven as its screen drives it. No
// QApplication: the rules know nothing of the screens that show them.
#include "workbook/rules/Choices.h"
#include "workbook/rules/Cipher.h"
#include "workbook/rules/Comparison.h"

#include <QTest>

using workbook::Choices;
using workbook::Cipher;

namespace {

// "?" for a choice that shows none, else the option's number.
QString shows(const Choices &c) {
    QString s;
    for (int i = 0; i < c.size(); ++i)
        s += c.shown(i) ? QString::number(*c.shown(i)) : QStringLiteral("?");
    return s;
}

QString cursors(const Choices &c) {
    QString s;
    for (int i = 0; i < c.size(); ++i)
        s += QString::number(c.cursor(i));
    return s;
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Each choice steps round its three options and never shows none again; its cursor names the
    // option its next step shows.
    void choicesStepRound_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("cursor");
        QTest::newRow("none yet") << 0 << "?"
                                  << "1";
        QTest::newRow("first") << 1 << "0"
                               << "2";
        QTest::newRow("second") << 2 << "1"
                                << "3";
        QTest::newRow("third") << 3 << "2"
                               << "1";
        QTest::newRow("the first again, not none") << 4 << "0"
                                                   << "2";
        QTest::newRow("seven") << 7 << "0"
                               << "2";
    }
    void choicesStepRound() {
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(QString, cursor);
        Choices c(3, {1});
        for (int i = 0; i < steps; ++i)
            c.step(0);
        QCOMPARE(shows(c), shown);
        QCOMPARE(cursors(c), cursor);
    }

    // Right when every choice shows its right option; a choice that shows none is never right.
    void choicesAreRightTogether_data() {
        QTest::addColumn<QList<int>>("steps"); // per choice
        QTest::addColumn<bool>("right");
        // right options 2, 0, 1 (a grid of three slots: square, circle, triangle)
        QTest::newRow("all right") << QList<int>{3, 1, 2} << true;
        QTest::newRow("all right, one round later") << QList<int>{6, 4, 5} << true;
        QTest::newRow("one wrong") << QList<int>{3, 2, 2} << false;
        QTest::newRow("one none") << QList<int>{3, 0, 2} << false;
        QTest::newRow("none at all") << QList<int>{0, 0, 0} << false;
    }
    void choicesAreRightTogether() {
        QFETCH(QList<int>, steps);
        QFETCH(bool, right);
        Choices c(3, {2, 0, 1});
        for (int i = 0; i < int(steps.size()); ++i)
            for (int k = 0; k < steps[i]; ++k)
                c.step(i);
        QCOMPARE(c.isRight(), right);
        c.clear();
        QCOMPARE(shows(c), QString("???"));
        QCOMPARE(cursors(c), QString("111"));
        QVERIFY(!c.isRight());
    }

    void choicesAreEachTheirOwn() {
        Choices c(3, {0, 0});
        c.step(1);
        c.step(1);
        QCOMPARE(shows(c), QString("?1"));
        QCOMPARE(cursors(c), QString("13"));
    }

    // The sign between two groups follows from how many things each has.
    void theSignComparesTheCounts_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("sign");
        QTest::newRow("4 cars, 5 aircraft") << 4 << 5 << int(workbook::Sign::Less);
        QTest::newRow("3 dolls, 3 bears") << 3 << 3 << int(workbook::Sign::Equal);
        QTest::newRow("7 balloons, 4 balls") << 7 << 4 << int(workbook::Sign::Greater);
        QTest::newRow("none against one") << 0 << 1 << int(workbook::Sign::Less);
    }
    void theSignComparesTheCounts() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, sign);
        QCOMPARE(int(workbook::compare(left, right)), sign);
    }

    // A tile writes its caption at the fill cursor, which goes round the cells.
    void cipherFillsCellsInTurn() {
        Cipher c({"У", "О", "Т", "В"}, {4, 2, 3}, Cipher::Rule::Letter);
        QCOMPARE(c.cursor(), 1);
        QCOMPARE(c.put(4), 1);
        QCOMPARE(c.put(4), 2);
        QCOMPARE(c.cursor(), 3);
        QCOMPARE(c.put(3), 3);
        QCOMPARE(c.cursor(), 1); // after the last cell, the first
        QCOMPARE(c.cell(1) + c.cell(2) + c.cell(3), QString("ВВТ"));
        QVERIFY(!c.isRight());
        QCOMPARE(c.put(1), 1); // written over
        QCOMPARE(c.cell(1), QString("У"));
        c.clear();
        QCOMPARE(c.cell(1) + c.cell(2) + c.cell(3), QString());
        QCOMPARE(c.cursor(), 1);
    }

    void cipherIsRightWhenEveryCellDecodes() {
        Cipher c({"У", "О", "Т", "В"}, {4, 2, 3}, Cipher::Rule::Letter);
        for (int tile : {4, 2})
            c.put(tile);
        QVERIFY(!c.isRight()); // a cell still empty
        c.put(3);
        QVERIFY(c.isRight());
        Cipher twice({"Труд", "Лень"}, {1, 1}, Cipher::Rule::Word); // one tile, two cells
        twice.put(1);
        twice.put(1);
        QVERIFY(twice.isRight());
    }

    // A letter stands for its tile in capital or lower case; a word exactly as the tile shows it.
    void cellTextAgainstItsTile_data() {
        QTest::addColumn<bool>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("capital") << false << "В"
                                 << "В" << true;
        QTest::newRow("lower case") << false << "в"
                                    << "В" << true;
        QTest::newRow("another letter") << false << "Б"
                                        << "В" << false;
        QTest::newRow("empty") << false << ""
                               << "В" << false;
        QTest::newRow("two letters") << false << "ВВ"
                                     << "В" << false;
        QTest::newRow("latin look-alike") << false << "B"
                                          << "В" << false;
        QTest::newRow("with a space") << false << "В "
                                      << "В" << false;
        QTest::newRow("word as shown") << true << "Труд"
                                       << "Труд" << true;
        QTest::newRow("word in lower case") << true << "труд"
                                            << "Труд" << false;
        QTest::newRow("word in capitals") << true << "ЧЕЛОВЕКА"
                                          << "Человека" << false;
        QTest::newRow("word with a trailing space") << true << "Портит "
                                                    << "Портит" << false;
        QTest::newRow("latin А") << true << "A"
                                 << "А" << false;
    }
    void cellTextAgainstItsTile() {
        QFETCH(bool, word);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(bool, accepted);
        QCOMPARE(Cipher::accepts(word ? Cipher::Rule::Word : Cipher::Rule::Letter, text, caption), accepted);
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules.moc"
