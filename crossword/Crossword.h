#pragma once
// One crossword on the screen: a panel of question labels, number tiles, answer cells and a Check
// button, built from its table, showing its Puzzle: what is typed in a cell is entered there, and a
// check colours purple the cells the puzzle finds wrong; nothing else changes on the screen. Tab runs
// through the cells in the order of their numbers, then to Check; the arrow keys go from square to
// square along the rows and columns of the grid.
//
// Its controls are named after the panel ("crossword1"): "crossword1Tile2" the tile of word 2,
// "crossword1Clue4" the first line of clue 4 and "crossword1Clue4Line2" its second, "crossword1Cell5"
// the fifth cell in Tab order, "crossword1Check" the Check button.
#include "crossword/rules/Puzzle.h"
#include "ui/controls/Button.h"
#include "ui/controls/LineEdit.h"
#include "ui/controls/Panel.h"

#include <map>
#include <vector>

namespace crossword {

// A line of a clue; a clue's first line begins with its word's number.
struct Question {
    int left, top;
    const char *caption;
};

struct CrosswordTable {
    const char *title; // as the menu names it, also the accessible name of the panel and in its cells'
    const char *panel; // the panel's name, and the start of its controls' names
    ui::Rect rect;
    QColor color;
    bool showHints; // tooltips on for everything inside the panel: a tile's is its clue
    QColor labelColor, digitColor, letterColor;
    const Grid *grid;
    std::vector<Question> questions;
    ui::Rect buttonRect; // the Check button's
};

class Crossword {
public:
    // A number tile's size; a cell's is one pixel less high.
    static constexpr int square = 33;

    Crossword(QWidget *container, const CrosswordTable &table, const std::vector<LetterForms> &letters);
    Crossword(const Crossword &) = delete;

    const CrosswordTable &table() const { return table_; }
    const Puzzle &puzzle() const { return puzzle_; }
    ui::Panel *panel() const { return panel_; }
    ui::Button *checkButton() const { return button_; }
    ui::LineEdit *firstCell() const { return cells_.front(); }
    ui::LineEdit *cell(int number) const { return cells_.at(size_t(number - 1)); } // number from 1
    int cellCount() const { return int(cells_.size()); }

    void show() { panel_->show(); }
    void hide() { panel_->hide(); }

    // Colours purple every cell the puzzle's check finds wrong; right cells stay as they are. A purple
    // cell is described as such to a screen reader. Returns how many cells are wrong.
    int check();
    void uncolour(); // every mark gone, every cell's background back to the edit-box colour
    void empty();    // every cell's text

private:
    std::map<int, QString> addClues(); // the clue lines; returns each clue's text, by its word's number
    void addTiles(const std::map<int, QString> &clueOf);
    void addCells();

    const CrosswordTable &table_;
    Puzzle puzzle_;
    ui::Panel *panel_;
    ui::Button *button_;
    std::vector<ui::LineEdit *> cells_; // in the order of their numbers
};

} // namespace crossword
