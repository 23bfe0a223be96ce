/*
 * Writes tile captions into the cells in turn and judges them by text alone, so tiles with equal
 * captions are interchangeable.
 */
#include "workbook/rules/Cipher.h"

#include <utility>

namespace workbook {

// cells_ and cursor_ are sized from answers_, so it must stay declared before them.
Cipher::Cipher(std::vector<QString> tiles, std::vector<int> answers, Rule rule)
    : tiles_(std::move(tiles)), answers_(std::move(answers)), rule_(rule), cells_(answers_.size()),
      cursor_(int(answers_.size())) {}

int Cipher::put(int k) {
    const int cell = cursor_.value();
    cells_[size_t(cell - 1)] = tile(k);
    // With three cells, the put after cell 3 overwrites cell 1.
    cursor_.advance();
    return cell;
}

void Cipher::clear() {
    for (QString &cell : cells_)
        cell.clear();
    cursor_.reset();
}

bool Cipher::isRight() const {
    for (int i = 1; i <= cells(); ++i)
        if (!accepts(rule_, cell(i), tile(answers_[size_t(i - 1)])))
            return false;
    return true;
}

bool Cipher::accepts(Rule rule, const QString &text, const QString &caption) {
    if (rule == Rule::Word)
        return text == caption;
    // Caption "A" accepts "a", but caption "a" rejects "A".
    return text == caption || text == caption.toLower();
}

} // namespace workbook
