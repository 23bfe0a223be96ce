#pragma once
// A coordinate cipher: a grid of tiles, each with a caption (a letter or a word), and a run of answer
// cells, each of which decodes to one tile. A tile chosen writes its caption into the cell at the fill
// cursor, which moves on to the next cell, after the last to the first. The answer is right when
// every cell holds what its tile decodes to, by the cipher's rule.
#include "workbook/rules/Counter.h"

#include <QString>

#include <vector>

namespace workbook {

class Cipher {
public:
    enum class Rule {
        Letter, // the tile's letter, capital or lower case
        Word,   // exactly the tile's caption
    };

    // The tiles' captions (tile k at [k - 1]) and, for each cell, the tile it decodes to (from 1).
    Cipher(std::vector<QString> tiles, std::vector<int> answers, Rule rule);

    int cells() const { return int(cells_.size()); }
    const QString &cell(int i) const { return cells_[size_t(i - 1)]; } // cell i, from 1
    const QString &tile(int k) const { return tiles_[size_t(k - 1)]; }
    int cursor() const { return cursor_.value(); } // the cell the next tile is written into

    // Writes tile k's caption into the cell at the cursor and moves the cursor on; returns that cell.
    int put(int k);
    void clear(); // every cell empty, the cursor at cell 1
    bool isRight() const;

    // Whether a cell's text stands for the caption of its tile, by the rule.
    static bool accepts(Rule rule, const QString &text, const QString &caption);

private:
    std::vector<QString> tiles_;
    std::vector<int> answers_;
    Rule rule_;
    std::vector<QString> cells_;
    Counter cursor_;
};

} // namespace workbook
