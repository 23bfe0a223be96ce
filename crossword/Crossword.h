#pragma once
// One crossword: a panel of question labels, number tiles, answer cells and a Check button, built
// from its table. A square where two words cross is one cell that belongs to both. The check colours
// purple every cell whose whole text is none of its accepted forms; nothing else changes on the
// screen. Tab runs through the cells in the order of their names, then to Check; the arrow keys go
// from square to square along the rows and columns of the grid.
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
    const char *tile; // the number tile's name
    int tileLeft, tileTop;
    const char *hint = nullptr; // the tile's tooltip, if any
    const char *answer;
    std::vector<int> cells; // Edit<n>, from the first letter to the last
};

struct Question {
    const char *label;
    int left, top;
    const char *caption;
};

struct CrosswordTable {
    const char *title; // as the menu names it, also the accessible name of the panel and in its cells'
    const char *panel;
    ui::Rect rect;
    QColor color;
    bool showHints; // tooltips on for everything inside the panel
    QColor labelColor, digitColor, letterColor;
    std::vector<Word> words;
    std::vector<Question> questions;
    const char *button; // the Check button
    ui::Rect buttonRect;
};

// The texts that count as right in a cell of that letter: its Cyrillic forms, and its Latin ones
// where it has look-alikes.
struct LetterForms {
    QChar letter;
    QStringList forms;
};

// A cell that takes one more form than the others of its letter.
struct ExtraForm {
    int cell; // Edit<n>
    const char *form;
};

class Crossword {
public:
    Crossword(QWidget *container, const CrosswordTable &table, const std::vector<LetterForms> &letters,
              const std::vector<ExtraForm> &extras);

    ui::Panel *panel() const { return panel_; }
    ui::Button *checkButton() const { return button_; }
    ui::Edit *firstCell() const { return cells_.front().edit; }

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
    std::vector<Cell> cells_; // in the numeric order of their names
};

} // namespace crossword
