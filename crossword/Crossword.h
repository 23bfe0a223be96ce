#pragma once
// One crossword: a panel of question labels, number tiles, answer cells and a Check button, built
// from its table. A square where two words cross is one cell that belongs to both. The check colours
// purple every cell whose whole text is none of its accepted forms; nothing else changes on the
// screen. Tab runs through the cells in the order of their numbers, then to Check; the arrow keys go
// from square to square along the rows and columns of the grid.
//
// Its controls are named after the panel ("crossword1"): "crossword1Tile2" the tile of word 2,
// "crossword1Clue4" the first line of clue 4 and "crossword1Clue4Line2" its second, "crossword1Cell5"
// the fifth cell in Tab order, "crossword1Check" the Check button.
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Panel.h"

#include <QStringList>

#include <vector>

namespace crossword {

enum class Direction { Down, Across };

struct Word {
    int number;
    Direction direction;
    int tileLeft, tileTop;      // the number tile's place in the panel; the word's cells follow it
    const char *hint = nullptr; // the tile's tooltip, if any
    const char *answer;
    std::vector<int> cells; // the cells' numbers (their places in Tab order, from 1), first letter to last
};

// A line of a clue; a clue's first line begins with its word's number.
struct Question {
    int left, top;
    const char *caption;
};

// A cell that takes one more form than the others of its letter.
struct ExtraForm {
    int cell; // its number
    const char *form;
};

struct CrosswordTable {
    const char *title; // as the menu names it, also the accessible name of the panel and in its cells'
    const char *panel; // the panel's name, and the start of its controls' names
    ui::Rect rect;
    QColor color;
    bool showHints; // tooltips on for everything inside the panel
    QColor labelColor, digitColor, letterColor;
    std::vector<Word> words;
    std::vector<Question> questions;
    std::vector<ExtraForm> extras;
    ui::Rect buttonRect; // the Check button's
};

// The texts that count as right in a cell of that letter: its Cyrillic forms, and its Latin ones
// where it has look-alikes.
struct LetterForms {
    QChar letter;
    QStringList forms;
};

class Crossword {
public:
    Crossword(QWidget *container, const CrosswordTable &table, const std::vector<LetterForms> &letters);

    ui::Panel *panel() const { return panel_; }
    ui::Button *checkButton() const { return button_; }
    ui::Edit *firstCell() const { return cells_.front().edit; }
    ui::Edit *cell(int number) const { return cells_.at(size_t(number - 1)).edit; } // number from 1
    int cellCount() const { return int(cells_.size()); }

    void show() { panel_->show(); }
    void hide() { panel_->hide(); }

    // Colours purple every cell whose text is none of its accepted forms; right cells stay as they are.
    // A purple cell is described as such to a screen reader. Returns how many cells are wrong.
    int check();
    void uncolour(); // every cell's background back to the edit-box colour
    void empty();    // every cell's text

private:
    struct Cell {
        ui::Edit *edit;
        QStringList accepted;
    };

    ui::Panel *panel_;
    ui::Button *button_;
    std::vector<Cell> cells_; // in the order of their numbers
};

} // namespace crossword
