#pragma once
// The coordinate-cipher kind of screen: a grid of letter or word tiles with numbered columns and rows,
// and a run of clues (column,row), each with an answer cell. A tile click writes the tile's caption
// into the cell at the fill cursor and moves the cursor on.
#include "ui/controls/LineEdit.h"
#include "ui/controls/Panel.h"
#include "workbook/ExerciseScreen.h"
#include "workbook/rules/Cipher.h"

#include <vector>

namespace workbook {

// A clue and its answer cell: cell<i> and clue<i> for the i-th clue, from 1.
struct Clue {
    int left, top; // the cell's
    int labelLeft, labelTop;
    const char *text; // "(column,row)"
    int tile;         // the tile it decodes to: tile<tile>
};

struct CipherTable {
    int columns, rows;
    std::vector<const char *> captions; // tile1, tile2, ... row by row from the top-left corner
    int tileLeft, tileTop, tileWidth, tileHeight, pitchX, pitchY;
    std::vector<Placed> columnNumbers, rowNumbers; // columnNumber1, ...: labels "1", "2", ... in that order
    std::vector<Clue> clues;
    int cellWidth;
    Cipher::Rule rule;
};

// The tables of screens 1 to 3.
const CipherTable &cipherTable(int screen);

class CipherScreen : public ExerciseScreen {
    Q_OBJECT
public:
    CipherScreen(const FrameTable &frame, const CipherTable &table, const Screens &screens);

    void onTileClick(int tile);
    int fillCursor() const { return cipher_.cursor(); }

protected:
    void makePuzzle() override;
    bool answerIsRight() const override;
    void clearAnswer() override;

private:
    const CipherTable &table_;
    Cipher cipher_;
    std::vector<ui::LineEdit *> cells_; // the cipher's cells, shown
};

} // namespace workbook
