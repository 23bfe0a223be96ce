// Every picture compiled into the programs draws: each drawing at its own size and at 1, 1.5 and 2
// device pixels a pixel, as the drawing itself gives it; and a photograph stretched to the size it is
// shown at.
#include "ui/pictures/Picture.h"

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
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

    // No program keeps a photograph now (every picture is a drawing), but the controls still show one
    // stretched to its size, and at scale 2 from its pixels doubled where it has them beside it
    // (name@2x.png), not from the 1x one blown up: a photograph and its double, made here.
    void aPhotographIsStretchedAndShownFromItsDoubledPixels() {
        QVERIFY(compiledIn(QStringLiteral("*.png")).isEmpty());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto photograph = [](QSize size) {
            QImage image(size, QImage::Format_ARGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    image.setPixelColor(x, y, QColor(x * 255 / size.width(), y * 255 / size.height(), 128));
            return image;
        };
        const QString path = folder.filePath(QStringLiteral("keys.png"));
        const QImage single = photograph({200, 67}), doubled = photograph({400, 134});
        QVERIFY(single.save(path));
        const QSize shown(209, 81);
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(ui::pictureSize(path), QSize(200, 67));
        QVERIFY(
            ui::renderPicture(path, shown, 1).convertToFormat(format) ==
            single.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(format));
        QVERIFY(doubled.save(folder.filePath(QStringLiteral("keys@2x.png"))));
        const QImage two = ui::renderPicture(path, shown, 2);
        QCOMPARE(two.size(), QSize(418, 162));
        QCOMPARE(two.deviceIndependentSize().toSize(), shown);
        QVERIFY(two.convertToFormat(format) ==
                doubled.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(format));
        QCOMPARE(ui::pictureSize(path), QSize(200, 67)); // its own size stays the 1x photograph's
    }

    void aMissingPictureDrawsNothing() {
        QVERIFY(ui::renderPicture(QStringLiteral(":/none/missing.svg"), {10, 10}, 1).isNull());
        QVERIFY(ui::renderPicture(QStringLiteral(":/none/missing.png"), {10, 10}, 1).isNull());
        QVERIFY(ui::renderPicture(QStringLiteral(":/workbook/circle.svg"), {0, 10}, 1).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
