// The factor by which a program's windows are fitted to a screen, and its one option.
#include "ui/Scale.h"

#include <QTest>

#include <vector>

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void factorFitsTheLargestWindowAndItsFrame_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<bool>("large");
        QTest::addColumn<double>("factor");
        // the frame: 8 pixels across, 27 down
        QTest::newRow("fits: as it is") << QSize(385, 289) << QSize(1920, 1080) << 1.0 << false << 1.0;
        QTest::newRow("fits exactly") << QSize(1016, 573) << QSize(1024, 600) << 1.0 << false << 1.0;
        QTest::newRow("too tall at 1: held at 1")
            << QSize(953, 633) << QSize(1024, 600) << 1.0 << false << 1.0;
        QTest::newRow("too tall at the desktop's 1.5: shrinks")
            << QSize(1017, 697) << QSize(853, 682) << 1.5 << false << 0.83;
        QTest::newRow("shrinks no further than one device pixel a layout pixel")
            << QSize(1017, 697) << QSize(600, 400) << 1.5 << false << 0.67;
        QTest::newRow("large: the height decides")
            << QSize(774, 458) << QSize(1920, 1080) << 1.0 << true << 2.29;
        QTest::newRow("large: the width decides")
            << QSize(688, 100) << QSize(1366, 768) << 1.0 << true << 1.97;
        QTest::newRow("large: at most 3") << QSize(100, 100) << QSize(1920, 1080) << 1.0 << true << 3.0;
        QTest::newRow("large on a small screen: held at 1")
            << QSize(953, 633) << QSize(1024, 600) << 1.0 << true << 1.0;
        QTest::newRow("no screen") << QSize(385, 289) << QSize() << 1.0 << true << 1.0;
    }
    void factorFitsTheLargestWindowAndItsFrame() {
        QFETCH(QSize, window);
        QFETCH(QSize, available);
        QFETCH(double, dpr);
        QFETCH(bool, large);
        QFETCH(double, factor);
        QCOMPARE(ui::fitFactor(window, available, dpr, large), factor);
    }

    // "--large" is taken out wherever it stands; the program's name and every other argument stay,
    // in order, for Qt.
    void largeOptionIsTakenOut() {
        char name[] = "workbook", large[] = "--large", platform[] = "-platform", offscreen[] = "offscreen";
        std::vector<char *> argv = {name, platform, large, offscreen, nullptr};
        int argc = 4;
        QVERIFY(ui::takeLargeOption(argc, argv.data()));
        QCOMPARE(argc, 3);
        QCOMPARE(argv[1], platform);
        QCOMPARE(argv[2], offscreen);
        QCOMPARE(argv[3], nullptr);

        std::vector<char *> plain = {name, platform, offscreen, nullptr};
        argc = 3;
        QVERIFY(!ui::takeLargeOption(argc, plain.data()));
        QCOMPARE(argc, 3);
        // the program's own name is never the option
        std::vector<char *> named = {large, nullptr};
        argc = 1;
        QVERIFY(!ui::takeLargeOption(argc, named.data()));
        QCOMPARE(argc, 1);
    }
};

QTEST_GUILESS_MAIN(ScaleTest)
#include "tst_scale.moc"
