/*
 * Keeps each slot's shown option, counted from 0, beside its right one; an empty slot never
 * matches.
 */
#include "workbook/rules/Choices.h"

#include <algorithm>
#include <utility>

namespace workbook {

Choices::Choices(int options, std::vector<int> right)
    : options_(options), right_(std::move(right)), shown_(right_.size()) {}

// With three options, nothing shown gives 1, option 0 gives 2, and option 2 wraps to 1.
int Choices::cursor(int i) const {
    const std::optional<int> s = shown(i);
    return s ? (*s + 1) % options_ + 1 : 1;
}

void Choices::step(int i) {
    shown_[size_t(i)] = cursor(i) - 1;
}

void Choices::clear() {
    std::fill(shown_.begin(), shown_.end(), std::nullopt);
}

bool Choices::isRight() const {
    for (int i = 0; i < size(); ++i)
        if (shown(i) != right_[size_t(i)])
            return false;
    return true;
}

} // namespace workbook
