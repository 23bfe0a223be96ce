// Every letter a child can put into an answer cell stays inside the cell with at least one pixel of
// the cell's ground on each side of it, between the letter and the cell's border, and stands in the
// middle of the cell across: the workbook's
// cells (screens 1 to 3) with each letter or word their tiles give, and the crossword's squares with
// every Cyrillic letter and the Latin look-alikes, in both cases. Measured on the cell as the screen
// shows it, in the device's pixels, at whatever factor the windows are drawn (the window scale, or
// Qt's scaling of the whole application).
#include "Support.h"
#include "crossword/CrosswordWindow.h"
#include "ui/controls/LineEdit.h"
#include "ui/controls/MenuBar.h"
#include "ui/controls/Panel.h"
#include "workbook/Workbook.h"

#include <QAction>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Where the letters are drawn in the cell, in device pixels: the pixels that differ from the empty
// cell.
QRect inkOf(const QImage &with, const QImage &empty) {
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != empty.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Whether every pixel of the rectangle shows the cell's ground in the empty cell.
bool allGround(const QImage &empty, const QRect &rect, QRgb ground) {
    if (!empty.rect().contains(rect))
        return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (empty.pixel(x, y) != ground)
                return false;
    return true;
}

QImage shown(ui::LineEdit *cell) {
    return cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cell's ground across the row y of the empty cell: its first and last pixel.
std::pair<int, int> groundAcross(const QImage &empty, int y, QRgb ground) {
    int first = -1, last = -1;
    for (int x = 0; x < empty.width(); ++x) {
        if (empty.pixel(x, y) == ground) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// Checks each text in each cell: its letters and a pixel around them lie on the cell's ground, and
// they stand in the middle of it across.
void checkCells(const QList<ui::LineEdit *> &cells, const QStringList &texts) {
    QVERIFY(!cells.isEmpty());
    for (ui::LineEdit *cell : cells) {
        cell->clearFocus(); // no text cursor, no focus frame
        const QString kept = cell->text();
        cell->setText(QString());
        const QImage empty = shown(cell);
        const QRgb ground = cell->color().rgb();
        // Measured on the font at its unscaled size, drawn at the device's: two unscaled pixels apart
        // at most, rounding and hinting together.
        const int off = std::max(2, int(2 * ui::windowScale() * cell->devicePixelRatioF()));
        for (const QString &text : texts) {
            cell->setText(text);
            const QRect ink = inkOf(shown(cell), empty);
            const QString where = QString("%1 (%2x%3 device pixels): \"%4\" at %5,%6 %7x%8")
                                      .arg(cell->objectName())
                                      .arg(empty.width())
                                      .arg(empty.height())
                                      .arg(text)
                                      .arg(ink.x())
                                      .arg(ink.y())
                                      .arg(ink.width())
                                      .arg(ink.height());
            QVERIFY2(!ink.isEmpty(), qPrintable(where + " shows nothing"));
            QVERIFY2(allGround(empty, ink.adjusted(-1, -1, 1, 1), ground),
                     qPrintable(where + " reaches its border"));
            const auto [first, last] = groundAcross(empty, ink.center().y(), ground);
            const int before = ink.left() - first, after = last - ink.right();
            QVERIFY2(std::abs(before - after) <= off,
                     qPrintable(where +
                                QString(": %1 pixels of ground before it, %2 after").arg(before).arg(after)));
        }
        cell->setText(kept);
    }
}

QStringList alphabet() {
    QStringList letters;
    for (char16_t c = u'А'; c <= u'Я'; ++c)
        letters << QString(QChar(c)) << QString(QChar(c)).toLower();
    letters << QStringLiteral("Ё") << QStringLiteral("ё");
    for (char c : QByteArray("ABCEHKMOPTYabcehkmnoprty"))
        letters << QString(QChar(c));
    return letters;
}

} // namespace

class CellsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;

private slots:
    void initTestCase() {
        session = std::make_unique<support::Session>();
        qInfo("drawn at %g device pixels an unscaled pixel", ui::windowScale() * qApp->devicePixelRatio());
    }
    void cleanupTestCase() { session.reset(); }

    void workbookCipherCells_data() {
        QTest::addColumn<int>("screen");
        for (int n : {1, 2, 3})
            QTest::newRow(qPrintable(QString("screen %1").arg(n))) << n;
    }
    void workbookCipherCells() {
        QFETCH(int, screen);
        workbook::Workbook book;
        workbook::ExerciseScreen &s = book.screen(screen);
        s.showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QStringList tiles;
        for (ui::Panel *tile : s.findChildren<ui::Panel *>())
            if (!tile->caption().isEmpty())
                tiles << tile->caption();
        QVERIFY(!tiles.isEmpty());
        checkCells(s.findChildren<ui::LineEdit *>(), tiles);
    }

    void crosswordSquares_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("crossword 1") << "crossword1Item";
        QTest::newRow("crossword 2") << "crossword2Item";
    }
    void crosswordSquares() {
        QFETCH(QString, item);
        crossword::CrosswordWindow form;
        form.showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.menu->item(item)->trigger();
        QList<ui::LineEdit *> cells;
        for (ui::LineEdit *cell : form.findChildren<ui::LineEdit *>())
            if (cell->isVisible())
                cells << cell;
        checkCells(cells, alphabet());
    }
};

QTEST_MAIN(CellsTest)
#include "tst_cells.moc"
