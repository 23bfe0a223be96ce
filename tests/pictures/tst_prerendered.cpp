// Every drawing compiled into the programs is also kept rendered at 1 and 2 device pixels a pixel;
// what a window shows from those must be exactly what drawing the SVG gives, and a drawing shown at
// another size or ratio is still drawn from the SVG.
#include "ui/Picture.h"
#include "ui/Svg.h"

#include <QDirIterator>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>

class PrerenderedTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheDrawing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("scale");
        int drawings = 0;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(QLatin1String(":/qt-project.org")))
                continue;
            ++drawings;
            for (int scale : {1, 2})
                QTest::addRow("%s@%dx", qPrintable(path), scale) << path << scale;
        }
        QVERIFY(drawings > 20); // the pictures of workbook, devices, journey and shipyard
    }
    void sameAsTheDrawing() {
        QFETCH(QString, path);
        QFETCH(int, scale);
        const QResource prerendered(ui::prerenderedName(path, scale));
        QVERIFY(prerendered.isValid());
        const QSize size = QSvgRenderer(path).defaultSize();
        QCOMPARE(ui::pictureSize(path), size);
        const QImage shown = ui::renderPicture(path, size, scale);
        QCOMPARE(shown.deviceIndependentSize().toSize(), size);
        QCOMPARE(shown.devicePixelRatio(), qreal(scale));
        const QImage drawn = ui::renderSvg(path, size * scale);
        QVERIFY(ui::unpackImage(prerendered.uncompressedData()) == drawn);
        if (scale == 1) // read in place from the program's own resources, not copied
            QCOMPARE(static_cast<const void *>(shown.constBits()),
                     static_cast<const void *>(prerendered.data() + 12));
        QVERIFY(shown.convertToFormat(drawn.format()) == drawn);
    }

    // A photograph is kept decoded at its own size and stretched from that as the JPEG itself was.
    void photographsAsDecoded() {
        int photographs = 0;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.jpg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++photographs;
            const QImage decoded = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY(ui::unpackImage(QResource(ui::prerenderedName(path, 1)).uncompressedData()) == decoded);
            QCOMPARE(ui::pictureSize(path), decoded.size());
            const QSize shown(209, 81);
            QVERIFY(ui::renderPicture(path, shown, 1).convertToFormat(decoded.format()) ==
                    decoded.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        QVERIFY(photographs >= 1); // the keyboard of devices
    }

    // The keyboard of devices is shown at scale 2 from its photograph at twice the pixels (400 x 134),
    // not from the 200 x 67 one blown up.
    void aPhotographAtScale2IsShownFromItsDoubledPixels() {
        const QString path = QStringLiteral(":/devices/keyboard.jpg");
        const QImage doubled = QImage(QStringLiteral(":/devices/keyboard@2x.jpg"));
        QCOMPARE(doubled.size(), QSize(400, 134));
        const QSize shown(209, 81);
        const QImage two = ui::renderPicture(path, shown, 2);
        QCOMPARE(two.size(), QSize(418, 162));
        QCOMPARE(two.deviceIndependentSize().toSize(), shown);
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QVERIFY(two.convertToFormat(format) ==
                doubled.convertToFormat(format).scaled(two.size(), Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation));
        QCOMPARE(ui::pictureSize(path), QSize(200, 67)); // its own size stays the 1x photograph's
        QVERIFY(ui::renderPicture(path, shown, 1).size() == shown);
    }

    void otherSizesAreDrawn_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("stretched") << QSize(100, 40) << qreal(1);
        QTest::newRow("ratio 1.5") << QSize(65, 65) << qreal(1.5);
        QTest::newRow("ratio 3") << QSize(65, 65) << qreal(3);
    }
    void otherSizesAreDrawn() {
        QFETCH(QSize, size);
        QFETCH(qreal, dpr);
        const QString path = QStringLiteral(":/workbook/circle.svg");
        const QImage shown = ui::renderPicture(path, size, dpr);
        const QImage drawn = ui::renderSvg(path, (QSizeF(size) * dpr).toSize());
        QVERIFY(!drawn.isNull());
        QVERIFY(shown.convertToFormat(drawn.format()) == drawn);
    }

    void damagedPackIsRefused() {
        const QImage image = ui::renderSvg(QStringLiteral(":/workbook/circle.svg"), {65, 65});
        const QByteArray packed = ui::packImage(image);
        QVERIFY(ui::unpackImage(packed) == image);
        QVERIFY(ui::unpackImage(packed.left(packed.size() - 1)).isNull());
        QVERIFY(ui::unpackImage(QByteArray("ARGB")).isNull());
        QByteArray wrongMagic = packed;
        wrongMagic[0] = 'X';
        QVERIFY(ui::unpackImage(wrongMagic).isNull());
    }
};

QTEST_MAIN(PrerenderedTest)
#include "tst_prerendered.moc"
