/*
 * Remembers which pictures are gone and counts the odd ones still there.
 */
#include "sorting/SortingRule.h"

#include <utility>

namespace sorting {

SortingRule::SortingRule(std::vector<Role> roles) : roles_(std::move(roles)), gone_(roles_.size(), false) {}

bool SortingRule::press(std::size_t i) {
    // isOdd is false past the end, so gone_[i] is read only in range.
    if (!isOdd(i) || gone_[i])
        return false;
    gone_[i] = true;
    return true;
}

std::size_t SortingRule::oddLeft() const {
    std::size_t left = 0;
    for (std::size_t i = 0; i < roles_.size(); ++i)
        left += isOdd(i) && !gone_[i];
    return left;
}

} // namespace sorting
