// Every picture compiled into the programs draws: each drawing at its own size and at 1, 1.5 and 2
// device pixels a pixel, as the drawing itself gives it, and the photographs stretched to the size
// they are shown at.
#include "ui/Picture.h"
#include "ui/Pixels.h"

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {
QStringList compiledIn(const QString &pattern) {
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(QLatin1String(":/qt-project.org")))
            paths << path;
    }
    return paths;
}

// How many pixels of an image are not fully transparent.
int inkedPixels(const QImage &image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0;
    return inked;
}
} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyDrawingDraws_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("dpr");
        const QStringList drawings = compiledIn(QStringLiteral("*.svg"));
        QVERIFY(drawings.size() > 20); // the pictures of workbook, devices, journey and shipyard
        for (const QString &path : drawings)
            for (qreal dpr : {1.0, 1.5, 2.0})
                QTest::addRow("%s@%gx", qPrintable(path), dpr) << path << dpr;
    }
    void everyDrawingDraws() {
        QFETCH(QString, path);
        QFETCH(qreal, dpr);
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        const QSize size = renderer.defaultSize();
        QCOMPARE(ui::pictureSize(path), size);

        const QImage shown = ui::renderPicture(path, size, dpr);
        QCOMPARE(shown.deviceIndependentSize().toSize(), size);
        QCOMPARE(shown.devicePixelRatio(), dpr);
        QCOMPARE(shown.size(), (QSizeF(size) * dpr).toSize());

        QImage drawn(shown.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        QVERIFY(inkedPixels(drawn) > 0);
        QVERIFY(shown.convertToFormat(drawn.format()) == drawn);
    }

    // Each photograph is compiled in as its pixels, the same as its PNG's, and is shown stretched to
    // its control.
    void aPhotographIsStretchedToItsControl() {
        const QStringList photographs = compiledIn(QStringLiteral("*.pixels"));
        QVERIFY(!photographs.isEmpty()); // the keyboard of devices, at its pixels and at twice them
        const auto format = QImage::Format_ARGB32_Premultiplied;
        for (const QString &path : photographs) {
            const QImage decoded = ui::readPixels(path);
            QVERIFY(!decoded.isNull());
            const QString png =
                QString(path)
                    .replace(QLatin1String(":/devices/"), QLatin1String(":/photographs/devices/"))
                    .replace(QLatin1String(".pixels"), QLatin1String(".png"));
            QVERIFY(decoded == QImage(png).convertToFormat(QImage::Format_ARGB32));
            if (path.contains(u'@'))
                continue;
            QCOMPARE(ui::pictureSize(path), decoded.size());
            const QSize shown(209, 81);
            QVERIFY(ui::renderPicture(path, shown, 1).convertToFormat(format) ==
                    decoded.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(format));
        }
    }

    // The keyboard of devices is shown at scale 2 from its photograph at twice the pixels (400 x 134),
    // not from the 200 x 67 one blown up.
    void aPhotographAtScale2IsShownFromItsDoubledPixels() {
        const QString path = QStringLiteral(":/devices/keyboard.pixels");
        const QImage doubled = ui::readPixels(QStringLiteral(":/devices/keyboard@2x.pixels"));
        QCOMPARE(doubled.size(), QSize(400, 134));
        const QSize shown(209, 81);
        const QImage two = ui::renderPicture(path, shown, 2);
        QCOMPARE(two.size(), QSize(418, 162));
        QCOMPARE(two.deviceIndependentSize().toSize(), shown);
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QVERIFY(two.convertToFormat(format) ==
                doubled.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(format));
        QCOMPARE(ui::pictureSize(path), QSize(200, 67)); // its own size stays the 1x photograph's
    }

    // Pixels that are not a photograph's (cut short, of another size than they say, or no mark)
    // are no picture, and nothing is read past their end.
    void brokenPixelsAreNoPicture() {
        const QByteArray good = ui::toPixels(ui::readPixels(QStringLiteral(":/devices/keyboard.pixels")));
        QVERIFY(!ui::fromPixels(good).isNull());
        QByteArray wide = good;
        wide[8] = char(0xff); // a width the pixels do not fill
        QByteArray marked = good;
        marked[0] = 'Q';
        for (const QByteArray &bad :
             {good.left(good.size() - 1), good + 'x', good.left(12), wide, marked, QByteArray()})
            QVERIFY(ui::fromPixels(bad).isNull());
    }

    void aMissingPictureDrawsNothing() {
        QVERIFY(ui::renderPicture(QStringLiteral(":/none/missing.svg"), {10, 10}, 1).isNull());
        QVERIFY(ui::renderPicture(QStringLiteral(":/none/missing.pixels"), {10, 10}, 1).isNull());
        QVERIFY(ui::renderPicture(QStringLiteral(":/workbook/circle.svg"), {0, 10}, 1).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
