// The rule of the click-to-remove games alone, with no widget and no QApplication: which presses
// take a picture away, which change nothing, and when the task is done.
#include "sorting/SortingRule.h"

#include <QTest>

#include <algorithm>

using sorting::Role;
using sorting::SortingRule;

namespace {

// "fo" is a fitting picture, then an odd one.
std::vector<Role> roles(const QString &kinds) {
    std::vector<Role> out;
    for (QChar k : kinds)
        out.push_back(k == u'o' ? Role::Odd : Role::Fitting);
    return out;
}

// The pictures gone: "x" for each, "." for each still there.
QString goneOf(const SortingRule &rule) {
    QString out;
    for (std::size_t i = 0; i < rule.size(); ++i)
        out += rule.isGone(i) ? u'x' : u'.';
    return out;
}

} // namespace

class RuleTest : public QObject {
    Q_OBJECT
private slots:
    void presses_data() {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QList<bool>>("taken"); // what each press answered
        QTest::addColumn<QString>("gone");
        QTest::addColumn<bool>("done");
        QTest::newRow("nothing pressed") << "fo" << QList<int>{} << QList<bool>{} << ".." << false;
        QTest::newRow("an odd picture goes") << "fo" << QList<int>{1} << QList<bool>{true} << ".x" << true;
        QTest::newRow("a fitting picture stays, pressed again and again")
            << "fo" << QList<int>{0, 0, 0} << QList<bool>{false, false, false} << ".." << false;
        QTest::newRow("a gone picture pressed again")
            << "of" << QList<int>{0, 0} << QList<bool>{true, false} << "x." << true;
        QTest::newRow("no such picture")
            << "of" << QList<int>{2, 99, -1} << QList<bool>{false, false, false} << ".." << false;
        QTest::newRow("done only when the last odd one goes")
            << "ofoo" << QList<int>{0, 3, 1} << QList<bool>{true, true, false} << "x..x" << false;
        QTest::newRow("three odd ones, fitting ones pressed between")
            << "fffooof" << QList<int>{5, 0, 3, 6, 4} << QList<bool>{true, false, true, false, true}
            << "...xxx." << true;
        QTest::newRow("four odd ones, the last first")
            << "ofofffoo" << QList<int>{7, 6, 2, 1, 0} << QList<bool>{true, true, true, false, true}
            << "x.x...xx" << true;
        QTest::newRow("no odd picture: done from the start")
            << "ff" << QList<int>{0} << QList<bool>{false} << ".." << true;
    }
    void presses() {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, presses);
        QFETCH(QList<bool>, taken);
        QFETCH(QString, gone);
        QFETCH(bool, done);
        SortingRule rule(roles(kinds));
        QCOMPARE(rule.size(), std::size_t(kinds.size()));
        QList<bool> answered;
        for (int i : presses)
            answered << rule.press(std::size_t(i)); // -1 becomes the largest index: no such picture
        QCOMPARE(answered, taken);
        QCOMPARE(goneOf(rule), gone);
        QCOMPARE(rule.oddLeft(), std::size_t(kinds.count(u'o') - gone.count(u'x')));
        QCOMPARE(rule.isDone(), done);
    }

    // Whatever the order of the odd pictures' presses, each goes at its own press and the task is done
    // at the last one, never before.
    void everyOrderEndsDone() {
        const QString kinds = "ofoofo";
        QList<int> odd = {0, 2, 3, 5};
        int orders = 0;
        do {
            SortingRule rule(roles(kinds));
            for (qsizetype k = 0; k < odd.size(); ++k) {
                QVERIFY(!rule.isDone());
                QVERIFY(rule.press(std::size_t(odd[k])));
                QCOMPARE(rule.oddLeft(), std::size_t(odd.size() - k - 1));
            }
            QVERIFY(rule.isDone());
            QCOMPARE(goneOf(rule), QString("x.xx.x"));
            ++orders;
        } while (std::next_permutation(odd.begin(), odd.end()));
        QCOMPARE(orders, 24);
    }
};

QTEST_APPLESS_MAIN(RuleTest)
#include "tst_rule.moc"
