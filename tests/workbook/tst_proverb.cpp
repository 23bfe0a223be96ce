// Screen 3: word tiles fill the six answer cells by the fill cursor; Done wants each cell to hold
// exactly the caption of its expected tile.
#include "Fixture.h"
#include "workbook/CipherScreen.h"

#include <QLineEdit>
#include <QStyleOptionFrame>

using namespace workbook;
using support::click;
using support::find;

namespace {
// Труд человека кормит, а лень портит: (2,4) (3,2) (1,3) (3,4) (1,1) (3,1).
const QList<int> proverb = {5, 12, 7, 6, 13, 15};
// Entry by entry these are the captions of the tiles in proverb, tile 5 being "Труд", so the list
// can be compared directly with cells(). A change to one list needs the same change in the other.
const QStringList proverbWords = {"Труд", "Человека", "Кормит", "А", "Лень", "Портит"};
} // namespace

class ProverbTest : public fixture::WorkbookTest {
    Q_OBJECT

    CipherScreen &screen() { return screenAs<CipherScreen>(3); }
    QLineEdit *edit(int i) { return find<QLineEdit>(&screen(), QString("cell%1").arg(i)); }
    ui::Panel *tile(int k) { return find<ui::Panel>(&screen(), QString("tile%1").arg(k)); }
    // The texts come in cell order and number six even when cells are empty, so expected lists
    // must spell out the empty strings.
    QStringList cells() {
        QStringList texts;
        for (int i = 1; i <= 6; ++i)
            texts << edit(i)->text();
        return texts;
    }
    // The order of the panels matters: each click writes to the cell under the fill cursor and
    // moves the cursor on.
    void tiles(const QList<int> &panels) {
        for (int k : panels)
            click(&screen(), QString("tile%1").arg(k));
    }

private slots:
    void initTestCase() { startSession(); }
    void cleanupTestCase() { endSession(); }
    // The tests here start on screen 3 directly, without passing through the first two.
    void init() { open(3, 2000); }
    void cleanup() { close(); }

    void gridFollowsTheCoordinateRule_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("word");
        QTest::newRow("(1,5)") << 1 << 5 << "Терпенье";
        QTest::newRow("(3,5) with ё") << 3 << 5 << "Всё";
        QTest::newRow("(2,4)") << 2 << 4 << "Труд";
        QTest::newRow("(3,2)") << 3 << 2 << "Человека";
        QTest::newRow("(2,3)") << 2 << 3 << "И";
        QTest::newRow("(1,1)") << 1 << 1 << "Лень";
        QTest::newRow("(3,1)") << 3 << 1 << "Портит";
    }
    void gridFollowsTheCoordinateRule() {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, word);
        const workbook::CipherTable &g = workbook::cipherTable(3);
        // Tiles are numbered row by row from the top left, while a clue counts its rows from the
        // bottom. With 5 rows of 3 columns, (2,4) gives (5 - 4) * 3 + 2 = tile 5, and (3,2) gives
        // 3 * 3 + 3 = tile 12.
        auto *t = tile((g.rows - row) * g.columns + column);
        QCOMPARE(t->caption(), word);
        // columns from the left, rows from the bottom
        QCOMPARE(t->geometry(), QRect(g.tileLeft + g.pitchX * (column - 1),
                                      g.tileTop + g.pitchY * (g.rows - row), g.tileWidth, g.tileHeight));
    }

    void cluesStandBesideTheirCells_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("clue");
        QTest::newRow("cell1") << 1 << "clue1"
                               << "(2,4)";
        QTest::newRow("cell2") << 2 << "clue2"
                               << "(3,2)";
        QTest::newRow("cell6") << 6 << "clue6"
                               << "(3,1)";
    }
    void cluesStandBesideTheirCells() {
        QFETCH(int, cell);
        QFETCH(QString, label);
        QFETCH(QString, clue);
        const workbook::CipherTable &g = workbook::cipherTable(3);
        // Cells count from 1 and the table of clues from 0.
        const workbook::Clue &c = g.clues[size_t(cell - 1)];
        QCOMPARE(edit(cell)->geometry(), QRect(c.left, c.top, g.cellWidth, 38));
        // A disabled cell takes no typing, so words can come into it only through the tiles.
        QVERIFY(!edit(cell)->isEnabled());
        auto *l = find<ui::Label>(&screen(), label);
        QCOMPARE(l->caption(), clue);
        QCOMPARE(l->geometry().topLeft(), QPoint(c.labelLeft, c.labelTop)); // left of its cell
        // right() is the last pixel column inside the label, so a strict comparison is enough to
        // keep the clue from running into its cell.
        QVERIFY(l->geometry().right() < edit(cell)->geometry().left());
    }

    // A long word such as "Человека" must be readable whole, on its tile and in an answer cell: the
    // tiles draw it smaller where the house font would run into the bevel, and every other word at
    // the same height, so that the grid reads as one.
    void everyWordFitsItsTileAndACell_data() {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 15; ++k)
            QTest::newRow(qPrintable(QString("tile%1").arg(k))) << k;
    }
    void everyWordFitsItsTileAndACell() {
        QFETCH(int, k);
        const QString word = tile(k)->caption();
        const QFont drawn = tile(k)->captionFont();
        // The width is measured in the font the tile really draws with, and 6 pixels of the tile
        // are kept free for the bevel.
        QVERIFY2(QFontMetrics(drawn).horizontalAdvance(word) <= tile(k)->width() - 6, qPrintable(word));
        QVERIFY2(drawn.pixelSize() >= 20, qPrintable(word));
        // Comparing with each of the fifteen tiles stops one long word from being shrunk alone:
        // the size that suits the longest word has to be used for the whole grid.
        for (int other = 1; other <= 15; ++other)
            QCOMPARE(tile(other)->captionFont().pixelSize(), drawn.pixelSize());
        // Cell 1 can speak for the six, because they share one width from the table.
        QLineEdit *e = edit(1);
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e);
        // The style is asked for the area left for text inside the frame, as the full width of the
        // cell would let a word pass that is cut off at the edge.
        const QRect text = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
        QVERIFY2(e->fontMetrics().horizontalAdvance(word) <= text.width() - 4, qPrintable(word));
    }

    void answerTest_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("right");
        QTest::newRow("the proverb") << proverb << true;
        // Tiles 5 and 12 change places here: each word belongs to the proverb, yet the answer is
        // wrong because each cell is compared with its own expected caption.
        QTest::newRow("same words, another order") << QList<int>{12, 5, 7, 6, 13, 15} << false;
        QTest::newRow("last two swapped") << QList<int>{5, 12, 7, 6, 15, 13} << false;
        QTest::newRow("decoy Но for А") << QList<int>{5, 12, 7, 14, 13, 15} << false;
        QTest::newRow("decoy И first") << QList<int>{8, 12, 7, 6, 13, 15} << false;
        QTest::newRow("last cell empty") << QList<int>{5, 12, 7, 6, 13} << false;
        QTest::newRow("nothing clicked") << QList<int>{} << false;
    }
    void answerTest() {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, right);
        tiles(clicks);
        done(3);
        QCOMPARE(verdict(3), right ? verdictRight : verdictWrong);
        if (right) {
            QCOMPARE(cells(), proverbWords); // a right Done keeps the proverb in the cells
        } else {
            // A wrong Done empties the six cells and sends the cursor back to 1, so the next
            // attempt starts from nothing.
            QCOMPARE(cells(), QStringList(6, QString()));
            QCOMPARE(screen().fillCursor(), 1);
        }
    }

    void theCursorWrapsAfterTheSixthCell() {
        tiles(proverb);
        // Six clicks bring the cursor round to 1, so a seventh is not refused but overwrites cell
        // 1, and the eighth overwrites cell 2 and leaves the cursor at 3.
        QCOMPARE(screen().fillCursor(), 1);
        tiles({1});
        QCOMPARE(cells(), (QStringList{"Терпенье", "Человека", "Кормит", "А", "Лень", "Портит"}));
        tiles({2});
        QCOMPARE(edit(2)->text(), QString("До"));
        QCOMPARE(screen().fillCursor(), 3);
    }

    void aWrongWordIsReplacedByClickingOn() {
        tiles({5, 12, 7, 14, 13, 15}); // "Но" in cell 4
        // After the first round the cursor is back at cell 1. Clicks on 5, 12 and 7 write the same
        // words again, and 6 then puts "А" over "Но". Cells 5 and 6 keep their words from the
        // first round.
        tiles({5, 12, 7, 6});          // round again up to cell 4
        QCOMPARE(cells(), proverbWords);
        done(3);
        QCOMPARE(verdict(3), verdictRight);
    }

    void wrongDoneStartsAgainFromCellOne() {
        tiles({5, 12});
        done(3);
        tiles({13});
        // "Лень" must land in cell 1. If Done cleared the texts but left the cursor alone, it
        // would land in cell 3.
        QCOMPARE(cells(), (QStringList{"Лень", "", "", "", "", ""}));
    }

    void restartClearsTheCellsOnly() {
        tiles({5, 12, 7});
        restart(3);
        QCOMPARE(cells(), QStringList(6, QString()));
        QCOMPARE(screen().fillCursor(), 1);
        QCOMPARE(verdict(3), QString());
        // On this screen Restart starts no timer, unlike on screens 4 to 9.
        QVERIFY(!screen().verdictTimer.enabled());
    }

    void tilesStillWorkAfterMolodets() {
        tiles(proverb);
        done(3);
        // The cursor wrapped to 1 when the proverb was completed, so these two words replace those
        // in cells 1 and 2 while cell 3 keeps "Кормит". The verdict is not judged anew: it stays
        // right although the cells no longer hold the proverb.
        tiles({2, 3});
        QCOMPARE(edit(1)->text(), QString("До"));
        QCOMPARE(edit(2)->text(), QString("Всё"));
        QCOMPARE(edit(3)->text(), QString("Кормит"));
        QCOMPARE(verdict(3), verdictRight);
        step(5000);
        QCOMPARE(verdict(3), verdictRight);
        QVERIFY(find(&screen(), "doneButton")->isHidden());
        QVERIFY(!find(&screen(), "nextButton")->isHidden());
    }

    void nextLeadsToScreen4() {
        tiles(proverb);
        done(3);
        // Next is hidden until a right Done, so the proverb has to be solved before this click.
        click(&screen(), "nextButton");
        QVERIFY(book->screen(4).isVisible());
        QVERIFY(!screen().isVisible());
    }
};

// Gives the test program its main() and the QApplication that fonts, styles and widgets depend on.
QTEST_MAIN(ProverbTest)
#include "tst_proverb.moc"
