// The launcher's rules without widgets or an application: the options a start carries, as the
// switches stand, and which programs are starting while their starts are counted.
#include "launcher/Starts.h"

#include <QTest>

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void theSwitchesGiveTheOptions_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("contrast");
        QTest::addColumn<bool>("speak");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("none") << false << false << false << QStringList{};
        QTest::newRow("large") << true << false << false << QStringList{"--large"};
        QTest::newRow("contrast") << false << true << false << QStringList{"--contrast"};
        QTest::newRow("speak") << false << false << true << QStringList{"--speak"};
        QTest::newRow("large and contrast") << true << true << false << QStringList{"--large", "--contrast"};
        QTest::newRow("all, in their order")
            << true << true << true << QStringList{"--large", "--contrast", "--speak"};
    }
    void theSwitchesGiveTheOptions() {
        QFETCH(bool, large);
        QFETCH(bool, contrast);
        QFETCH(bool, speak);
        QFETCH(QStringList, options);
        QCOMPARE((launcher::Switches{large, contrast, speak}.options()), options);
    }

    // Each start counts until its program is up: a program started twice is starting until both
    // starts are done; the others are not touched; an end without a start counts nothing.
    void aProgramIsStartingWhileAStartOfItCounts() {
        launcher::Starts starts(6);
        QVERIFY(!starts.any());
        starts.begin(3);
        starts.begin(3);
        starts.begin(1);
        QVERIFY(starts.starting(3) && starts.starting(1) && !starts.starting(0) && starts.any());
        starts.end(3);
        QVERIFY(starts.starting(3));
        starts.end(3);
        QVERIFY(!starts.starting(3) && starts.any());
        starts.end(1);
        QVERIFY(!starts.any());
        starts.end(5); // no start of it was counted
        QVERIFY(!starts.starting(5));
        starts.begin(5);
        QVERIFY(starts.starting(5));
    }
};

QTEST_APPLESS_MAIN(RulesTest)
#include "rules.moc"
