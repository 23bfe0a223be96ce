// The factor by which a program's windows are fitted to a screen, and the programs' options.
#include "ui/access/Contrast.h"
#include "ui/platform/Pixels.h"
#include "ui/platform/Scale.h"

#include <QTest>

#include <vector>

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void factorFitsTheLargestWindowAndItsFrame_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<bool>("large");
        QTest::addColumn<double>("factor");
        // the frame: 8 pixels across, 27 down
        QTest::newRow("fits: as it is") << QSize(385, 289) << QSize(1920, 1080) << false << 1.0;
        QTest::newRow("fits exactly") << QSize(1016, 573) << QSize(1024, 600) << false << 1.0;
        QTest::newRow("too tall: shrinks") << QSize(953, 633) << QSize(1024, 600) << false << 0.90;
        QTest::newRow("too wide and too tall: the width decides")
            << QSize(1017, 697) << QSize(853, 682) << false << 0.83;
        QTest::newRow("shrinks no further than half") << QSize(1017, 697) << QSize(400, 300) << false << 0.5;
        QTest::newRow("large: the height decides") << QSize(774, 458) << QSize(1920, 1080) << true << 2.29;
        QTest::newRow("large: the width decides") << QSize(688, 100) << QSize(1366, 768) << true << 1.97;
        QTest::newRow("large: at most 3") << QSize(100, 100) << QSize(1920, 1080) << true << 3.0;
        QTest::newRow("large on a small screen: shrinks all the same")
            << QSize(953, 633) << QSize(1024, 600) << true << 0.90;
        QTest::newRow("no screen") << QSize(385, 289) << QSize() << true << 1.0;
    }
    void factorFitsTheLargestWindowAndItsFrame() {
        QFETCH(QSize, window);
        QFETCH(QSize, available);
        QFETCH(bool, large);
        QFETCH(double, factor);
        QCOMPARE(ui::fitFactor(window, available, large), factor);
    }

    // At any window scale, smaller or larger, controls that meet unscaled still meet (a row of
    // tiles, a panel on a panel), and a point of the window comes back unscaled within a pixel.
    void unscaledPixelsScaleByTheirEdges_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("0.90") << 0.90;
        QTest::newRow("0.82") << 0.82;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("1.51") << 1.51;
        QTest::newRow("2.29") << 2.29;
    }
    void unscaledPixelsScaleByTheirEdges() {
        QFETCH(double, scale);
        ui::setWindowScale(scale);
        // wordmaker's tiles: 49 wide, 48 apart would leave gaps; these touch
        for (int left = 0; left < 1000; left += 49) {
            const QRect a = ui::toWindow(ui::Rect{left, 7, 49, 49});
            const QRect b = ui::toWindow(ui::Rect{left + 49, 7, 49, 49});
            QCOMPARE(a.right() + 1, b.left());
            QCOMPARE(a.top(), b.top());
            QVERIFY(qAbs(a.width() - 49 * scale) <= 1);
        }
        for (int x = 0; x < 1100; x += 7) {
            const QPoint back = ui::toUnscaled(QPoint(ui::toWindow(x), ui::toWindow(x + 3)));
            QVERIFY2(qAbs(back.x() - x) <= 1 && qAbs(back.y() - x - 3) <= 1, qPrintable(QString::number(x)));
        }
        if (scale == 1)
            QCOMPARE(ui::toUnscaled(QPoint(333, 17)), QPoint(333, 17));
        ui::setWindowScale(1);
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

    // "--contrast" too, beside "--large" in either order; each takes only itself.
    void contrastOptionIsTakenOut() {
        char name[] = "workbook", large[] = "--large", contrast[] = "--contrast", other[] = "-platform";
        std::vector<char *> argv = {name, contrast, other, large, nullptr};
        int argc = 4;
        QVERIFY(ui::takeContrastOption(argc, argv.data()));
        QCOMPARE(argc, 3);
        QCOMPARE(argv[1], other);
        QCOMPARE(argv[2], large);
        QVERIFY(!ui::takeContrastOption(argc, argv.data()));
        QVERIFY(ui::takeLargeOption(argc, argv.data()));
        QCOMPARE(argc, 2);
        QCOMPARE(argv[1], other);
    }
};

QTEST_GUILESS_MAIN(ScaleTest)
#include "tst_scale.moc"
