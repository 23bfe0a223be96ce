// Screens 1 and 2: tiles fill the answer cells by the fill cursor; Done tests the decoded text.
#include "Fixture.h"
#include "workbook/CipherScreen.h"

#include <QLineEdit>

using namespace workbook;
using support::click;
using support::find;

// Clicks the lettered tiles of screens 1 and 2 as a child would and reads back the answer cells,
// the fill cursor and the verdict. The fixture builds a new workbook before every test and every
// data row, with screen 1 showing, so a test about screen 2 has to show it first. Tiles and cells
// are found by object name and counted from 1. Each tile click writes to the cell at the cursor
// and moves the cursor on, so the order of the clicks is the order of the text.
class CipherTest : public fixture::WorkbookTest {
    Q_OBJECT

    CipherScreen &screen(int n) { return screenAs<CipherScreen>(n); }
    QString cell(int n, int i) { return find<QLineEdit>(&screen(n), QString("cell%1").arg(i))->text(); }
    void tiles(int n, const QList<int> &panels) {
        for (int k : panels)
            click(&screen(n), QString("tile%1").arg(k));
    }

private slots:
    void initTestCase() { startSession(); }
    void cleanupTestCase() { endSession(); }
    void init() { open(); }
    void cleanup() { close(); }

    void gridFollowsTheCoordinateRule_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("letter");
        QTest::newRow("1: (1,2)") << 1 << 1 << 2 << "В";
        QTest::newRow("1: (3,3)") << 1 << 3 << 3 << "Т";
        QTest::newRow("1: (2,1)") << 1 << 2 << 1 << "Б";
        QTest::newRow("2: (4,4)") << 2 << 4 << 4 << "У";
        QTest::newRow("2: (1,1)") << 2 << 1 << 1 << "Ш";
        QTest::newRow("2: (5,5)") << 2 << 5 << 5 << "В";
    }
    void gridFollowsTheCoordinateRule() {
        QFETCH(int, n);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, letter);
        const workbook::CipherTable &t = workbook::cipherTable(n);
        const int size = t.columns; // the grids are square
        // Tiles are numbered from the top left, row by row, while the clue counts rows from the
        // bottom. On the 3 by 3 grid (1,2) is tile (3 - 2) * 3 + 1 = 4; on the 5 by 5 grid (4,4)
        // is tile (5 - 4) * 5 + 4 = 9.
        const int k = (size - row) * size + column;
        if (n != 1)
            show(n); // its tiles are made when it is first shown
        auto *tile = find<ui::Panel>(&screen(n), QString("tile%1").arg(k));
        QCOMPARE(tile->caption(), letter);
        // columns from the left, rows from the bottom
        QCOMPARE(tile->geometry(), QRect(t.tileLeft + t.pitchX * (column - 1),
                                         t.tileTop + t.pitchY * (size - row), t.tileWidth, t.tileHeight));
    }

    void theWordIsRight() {
        // The fourth tile already takes the cursor round to cell 1, so the letters still standing
        // in the cells are what shows that a right Done cleared nothing.
        tiles(1, {4, 2, 7, 6});
        QCOMPARE(cell(1, 1) + cell(1, 2) + cell(1, 3) + cell(1, 4), QString("ВОЛК"));
        done(1);
        QCOMPARE(verdict(1), verdictRight);
        QCOMPARE(screen(1).fillCursor(), 1); // a right Done keeps the cells and the cursor where they were
        QCOMPARE(cell(1, 1), QString("В"));
    }

    void theProverbIsRight() {
        show(2);
        // Twenty tiles, one for each cell of screen 2; a letter that occurs twice in the text is
        // the same tile clicked again.
        tiles(2, {9, 19, 6, 24, 14, 6, 2, 9, 19, 21, 6, 18, 17, 13, 12, 22, 4, 22, 5, 12});
        done(2);
        QCOMPARE(verdict(2), verdictRight);
    }

    void cursorWraps_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cells");
        QTest::newRow("screen 1") << 1 << 4;
        QTest::newRow("screen 2") << 2 << 20;
    }
    void cursorWraps() {
        QFETCH(int, n);
        QFETCH(int, cells);
        show(n);
        // Tile 1 goes into every cell, so the last cell holds its caption and the cursor is back
        // at 1. Tiles 2 and 3 then have to overwrite cells 1 and 2.
        for (int i = 0; i < cells; ++i)
            tiles(n, {1});
        QCOMPARE(cell(n, cells), find<ui::Panel>(&screen(n), "tile1")->caption());
        QCOMPARE(screen(n).fillCursor(), 1);
        tiles(n, {2});
        QCOMPARE(cell(n, 1), find<ui::Panel>(&screen(n), "tile2")->caption());
        tiles(n, {3});
        QCOMPARE(cell(n, 2), find<ui::Panel>(&screen(n), "tile3")->caption());
    }

    void wrongDoneStartsAgainFromCellOne() {
        // Two of the four cells stay empty, which makes this Done wrong. Had the cursor not been
        // reset, the next tile would land in cell 3 instead of cell 1.
        tiles(1, {4, 2});
        done(1);
        tiles(1, {9});
        QCOMPARE(cell(1, 1), QString("И"));
        QCOMPARE(cell(1, 2), QString());
    }

    void restartClearsAndLeavesTheVerdict() {
        tiles(1, {4, 2, 7});
        done(1);
        // The wrong Done emptied the cells, so they are filled again to give Restart something to
        // clear. The verdict of that Done must outlive the Restart.
        tiles(1, {4, 2, 7});
        restart(1);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(cell(1, i), QString());
        QCOMPARE(screen(1).fillCursor(), 1);
        QCOMPARE(verdict(1), verdictWrong);
    }

    void tilesStillWorkWhenSolved() {
        tiles(1, {4, 2, 7, 6});
        done(1);
        // The cursor wrapped to 1 with the fourth letter, so these two tiles overwrite cells 1 and
        // 2. The verdict is not taken back, although the cells no longer spell the word.
        tiles(1, {9, 8});
        QCOMPARE(cell(1, 1), QString("И"));
        QCOMPARE(cell(1, 2), QString("Б"));
        QCOMPARE(verdict(1), verdictRight);
    }

    void cellsAreDisabledButShowTheirLetterInNavy() {
        auto *e = find<QLineEdit>(&screen(1), "cell1");
        QVERIFY(!e->isEnabled());
        // Qt draws a disabled field with the Disabled group of its palette, so a colour set for
        // the active group alone would not show here.
        QCOMPARE(e->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(e->accessibleName(), QString("столбец 1, строка 2")); // its clue "(1,2)", as it is said
    }

    void eachScreenHasItsOwnCursor() {
        // Two tiles leave the cursor of screen 1 at 3. A cursor shared by the screens would start
        // screen 2 there, and the tile clicked on screen 2 would move it again.
        tiles(1, {1, 1});
        show(2);
        QCOMPARE(screen(2).fillCursor(), 1);
        tiles(2, {1});
        QCOMPARE(screen(1).fillCursor(), 3);
    }
};

QTEST_MAIN(CipherTest)
#include "tst_cipher.moc"
