/*
 * Builds a cipher puzzle from its table and keeps two copies of the answer in step: the rule
 * object cipher_, which judges it, and the cells, which show it. A tile click goes to cipher_
 * first, and the cell number it returns picks the cell to redraw. Tiles, clues and cells are
 * numbered from 1, while cells_ is indexed from 0. The cells exist only after makePuzzle has run,
 * so a handler calls ensureControls before it touches them.
 */
#include "workbook/CipherScreen.h"

#include "ui/access/Announce.h"
#include "ui/controls/Label.h"
#include "workbook/Style.h"

namespace workbook {

namespace {

// A clue "(column,row)" as a screen reader says it: "столбец 2, строка 4", which no voice reads as
// a decimal number.
QString spokenClue(const char *clue) {
    // "(2,4)" loses its brackets and splits into "2" and "4"; value() gives an empty string for a
    // missing part.
    const QStringList parts = QString::fromLatin1(clue).remove(u'(').remove(u')').split(u',');
    return QStringLiteral("столбец %1, строка %2").arg(parts.value(0), parts.value(1));
}

Cipher cipherOf(const CipherTable &table) {
    std::vector<QString> tiles;
    for (const char *caption : table.captions)
        tiles.push_back(QString::fromUtf8(caption));
    // The answers stand in clue order, so answer i belongs to cell i.
    std::vector<int> answers;
    for (const Clue &clue : table.clues)
        answers.push_back(clue.tile);
    return Cipher(std::move(tiles), std::move(answers), table.rule);
}

} // namespace

CipherScreen::CipherScreen(const FrameTable &frame, const CipherTable &table, const Screens &screens)
    : ExerciseScreen(frame, screens), table_(table), cipher_(cipherOf(table)) {}

void CipherScreen::makePuzzle() {
    const CipherTable &table = table_;
    QWidget *c = client();
    auto numbers = [c](const char *name, const std::vector<Placed> &labels) {
        // The number shown is the label's position in the list, so the list's order numbers the
        // grid.
        int n = 0;
        for (const Placed &at : labels) {
            ++n;
            new ui::Label(c, QString::fromLatin1(name) + QString::number(n), {at.left, at.top, 15, 29},
                          style::gridLabel, QString::number(n), false);
        }
    };
    numbers("columnNumber", table.columnNumbers);
    numbers("rowNumber", table.rowNumbers);

    std::vector<QWidget *> tiles;
    const auto captions = std::make_shared<ui::CaptionFamily>(); // the tiles' letters or words at one size
    for (int i = 0; i < int(table.captions.size()); ++i) {
        // Tile 4 of the 3 x 3 grid has i = 3: column 0, rowFromTop 1, top 88 + 40 = 128. It is
        // described as column 1, row 3 - 1 = 2, which matches the clue "(1,2)".
        const int column = i % table.columns, rowFromTop = i / table.columns;
        auto *tile =
            new ui::Panel(c, QStringLiteral("tile%1").arg(i + 1),
                          {table.tileLeft + table.pitchX * column, table.tileTop + table.pitchY * rowFromTop,
                           table.tileWidth, table.tileHeight});
        tile->setUiFont(style::tile);
        tile->setCaption(cipher_.tile(i + 1));
        tile->joinFamily(captions);
        tile->onClick = [this, i] { onTileClick(i + 1); };
        tiles.push_back(tile);
        // Where it stands, as the clues count: columns from the left, rows from the bottom.
        tile->setAccessibleDescription(
            QStringLiteral("столбец %1, строка %2").arg(column + 1).arg(table.rows - rowFromTop));
    }

    for (const Clue &clue : table.clues) {
        // Taken before the cell is pushed, so the first clue gets 1.
        const int i = int(cells_.size()) + 1;
        auto *label =
            new ui::Label(c, QStringLiteral("clue%1").arg(i), {clue.labelLeft, clue.labelTop, 54, 29},
                          style::gridLabel, QString::fromLatin1(clue.text), false);
        label->setAccessibleName(spokenClue(clue.text));
        auto *cell = new ui::LineEdit(c, QStringLiteral("cell%1").arg(i),
                                      {clue.left, clue.top, table.cellWidth, 38}, style::cell);
        // Disabled, so that nothing is typed past cipher_; the text comes from tile clicks.
        cell->setEnabled(false);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAccessibleName(spokenClue(clue.text));
        cells_.push_back(cell);
    }
    setPuzzleKeys({tiles});
}

void CipherScreen::onTileClick(int tile) {
    ensureControls();
    // The cell is chosen by the cipher's cursor, not by the tile.
    const int cell = cipher_.put(tile);
    cells_[size_t(cell - 1)]->setText(cipher_.cell(cell));
    ui::announce(this, QStringLiteral("%1 — в клетку %2").arg(cipher_.tile(tile)).arg(cell));
}

bool CipherScreen::answerIsRight() const {
    return cipher_.isRight();
}

// Both copies are emptied, or the cells would show an answer that cipher_ no longer holds.
void CipherScreen::clearAnswer() {
    cipher_.clear();
    for (ui::LineEdit *cell : cells_)
        cell->setText(QString());
}

} // namespace workbook
