#pragma once
// A crossword's rules, apart from any widget: its grid of squares (a square where two words cross is
// one cell that belongs to both), the texts that count as right in each cell, the texts entered, and
// the check, which marks every cell whose whole text is none of its accepted forms. A mark stays
// through a corrected letter and later checks, until unmark().
#include <QChar>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

namespace crossword {

enum class Direction { Down, Across };

struct Word {
    int number;
    Direction direction;
    QPoint tile; // its number tile's place in the crossword; the word's cells follow it
    const char *answer;
    std::vector<int> cells; // the cells' numbers (their places in Tab order, from 1), first letter to last
};

// A cell that takes one more form than the others of its letter.
struct ExtraForm {
    int cell; // its number
    const char *form;
};

struct Grid {
    std::vector<Word> words;
    std::vector<ExtraForm> extras;
};

// The texts that count as right in a cell of that letter: its Cyrillic forms, and its Latin ones
// where it has look-alikes.
struct LetterForms {
    QChar letter;
    QStringList forms;
};

class Puzzle {
public:
    // A word's k-th cell lies pitch·k right of (across) or below (down) its number tile: cells of a word
    // lie 32 pixels apart, so neighbours overlap by one pixel.
    static constexpr int pitch = 32;

    // A cell's place in a word: the word's number and direction, and the letter's place in it, from 1.
    struct Place {
        int word;
        Direction direction;
        int letter;
    };
    struct Cell {
        QPoint at; // its square's top left corner in the crossword
        QChar letter;
        QStringList accepted;
        std::vector<Place> places; // in the order of the words
        QString text;
        bool marked = false;
    };

    Puzzle(const Grid &grid, const std::vector<LetterForms> &letters);

    const std::vector<Word> &words() const { return words_; }
    int cellCount() const { return int(cells_.size()); }
    const Cell &cell(int number) const { return cells_.at(size_t(number - 1)); } // number from 1

    void enter(int number, const QString &text) { cells_.at(size_t(number - 1)).text = text; }
    // Whether the cell's whole text is one of its accepted forms (compared exactly: a text of
    // another length is unequal at once, however long).
    bool right(int number) const;
    // Marks every cell whose text is wrong, and returns their numbers in order; a cell marked before
    // stays marked.
    std::vector<int> check();
    void unmark();

private:
    std::vector<Word> words_;
    std::vector<Cell> cells_;
};

} // namespace crossword
