#include "workbook/CipherScreen.h"

#include "ui/Announce.h"
#include "ui/Label.h"
#include "workbook/Style.h"

namespace workbook {

namespace {

// A clue "(column,row)" as a screen reader says it: "столбец 2, строка 4", which no voice reads as
// a decimal number.
QString spokenClue(const char *clue) {
    const QStringList parts = QString::fromLatin1(clue).remove(u'(').remove(u')').split(u',');
    return QStringLiteral("столбец %1, строка %2").arg(parts.value(0), parts.value(1));
}

} // namespace

CipherScreen::CipherScreen(const FrameTable &frame, const CipherTable &table, Screens &screens)
    : ExerciseScreen(frame, screens), table_(table), cursor_(int(table.clues.size())) {}

void CipherScreen::makePuzzle() {
    const CipherTable &table = table_;
    QWidget *c = client();
    auto numbers = [c](const std::vector<Placed> &labels) {
        int n = 0;
        for (const Placed &at : labels)
            new ui::Label(c, QString::fromLatin1(at.name), {at.left, at.top, 15, 29}, style::gridLabel,
                          QString::number(++n), false);
    };
    numbers(table.columnNumbers);
    numbers(table.rowNumbers);

    const auto captions = std::make_shared<ui::CaptionFamily>(); // the tiles' letters or words at one size
    for (int i = 0; i < int(table.captions.size()); ++i) {
        const int column = i % table.columns, rowFromTop = i / table.columns;
        auto *tile =
            new ui::Panel(c, QStringLiteral("Panel%1").arg(i + 1),
                          {table.tileLeft + table.pitchX * column, table.tileTop + table.pitchY * rowFromTop,
                           table.tileWidth, table.tileHeight});
        tile->setUiFont(style::tile);
        tile->setCaption(QString::fromUtf8(table.captions[i]));
        tile->joinFamily(captions);
        tile->onClick = [this, i] { onTileClick(i + 1); };
        // Where it stands, as the clues count: columns from the left, rows from the bottom.
        tile->setAccessibleDescription(
            QStringLiteral("столбец %1, строка %2").arg(column + 1).arg(table.rows - rowFromTop));
        tiles_.push_back(tile);
    }

    for (const Clue &clue : table.clues) {
        auto *label =
            new ui::Label(c, QString::fromLatin1(clue.label), {clue.labelLeft, clue.labelTop, 54, 29},
                          style::gridLabel, QString::fromLatin1(clue.text), false);
        label->setAccessibleName(spokenClue(clue.text));
        auto *cell = new ui::Edit(c, QString::fromLatin1(clue.cell),
                                  {clue.left, clue.top, table.cellWidth, 38}, style::cell);
        cell->setEnabled(false);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAccessibleName(spokenClue(clue.text));
        cells_.push_back(cell);
    }
    setPuzzleKeys({std::vector<QWidget *>(tiles_.begin(), tiles_.end())});
}

void CipherScreen::onTileClick(int tile) {
    ensureControls();
    cells_[cursor_.value() - 1]->setText(tiles_[tile - 1]->caption());
    ui::announce(this,
                 QStringLiteral("%1 — в клетку %2").arg(tiles_[tile - 1]->caption()).arg(cursor_.value()));
    cursor_.advance();
}

bool CipherScreen::passes(int cell) const {
    const QString text = cells_[cell]->text();
    const QString expected = tiles_[table_.clues[cell].tile - 1]->caption();
    if (table_.rule == CipherTable::Rule::Word)
        return text == expected;
    return text == expected || text == expected.toLower();
}

bool CipherScreen::answerIsRight() const {
    for (int i = 0; i < int(cells_.size()); ++i)
        if (!passes(i))
            return false;
    return true;
}

void CipherScreen::clearAnswer() {
    for (ui::Edit *cell : cells_)
        cell->setText(QString());
    cursor_.reset();
}

} // namespace workbook
