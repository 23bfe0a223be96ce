/*
 * Merges a grid's words into one list of cells and judges the texts entered in them. The
 * constructor gives each cell its accepted forms, right() compares a text with these, and check()
 * turns the failures into marks that stay until unmark().
 */
#include "crossword/rules/Puzzle.h"

#include <algorithm>
#include <map>

namespace crossword {

Puzzle::Puzzle(const Grid &grid, const std::vector<LetterForms> &letters) : words_(grid.words) {
    std::map<int, Cell> cells; // by number
    for (const Word &word : words_) {
        const QString answer = QString::fromUtf8(word.answer);
        for (int k = 1; k <= int(word.cells.size()); ++k) {
            // A number met again finds the same cell: crossword 1's cell 3 starts both КЛАВИАТУРА
            // and КЛАСС, and both place it at (352, 72).
            Cell &c = cells[word.cells[size_t(k - 1)]];
            c.at = word.tile +
                   (word.direction == Direction::Across ? QPoint(pitch * k, 0) : QPoint(0, pitch * k));
            c.letter = answer[k - 1];
            c.places.push_back({word.number, word.direction, k});
        }
    }
    // The map runs in ascending order of number, so cell n lands at index n - 1, where cell()
    // looks for it.
    for (auto &[number, c] : cells) {
        Q_ASSERT(number == int(cells_.size()) + 1); // numbered from 1 without a gap
        for (const LetterForms &l : letters)
            if (l.letter == c.letter)
                c.accepted = l.forms;
        for (const ExtraForm &e : grid.extras)
            if (e.cell == number)
                c.accepted << QString::fromUtf8(e.form);
        cells_.push_back(std::move(c));
    }
}

bool Puzzle::right(int number) const {
    const Cell &c = cell(number);
    return std::find(c.accepted.cbegin(), c.accepted.cend(), c.text) != c.accepted.cend();
}

std::vector<int> Puzzle::check() {
    std::vector<int> wrong;
    for (int n = 1; n <= cellCount(); ++n)
        if (!right(n)) {
            cells_[size_t(n - 1)].marked = true;
            wrong.push_back(n);
        }
    return wrong;
}

void Puzzle::unmark() {
    for (Cell &c : cells_)
        c.marked = false;
}

} // namespace crossword
