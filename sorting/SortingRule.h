#pragma once
// The rule of a click-to-remove game, apart from any widget: each picture is odd or fitting. A press
// on an odd picture that is still there takes it away; a press on a fitting picture, or on one
// already gone, changes nothing. The task is done when every odd picture is gone; nothing else
// happens then (the window stays, with the fitting pictures, until Exit).
#include <cstddef>
#include <vector>

namespace sorting {

enum class Role { Fitting, Odd };

class SortingRule {
public:
    explicit SortingRule(std::vector<Role> roles);

    // A press on picture i (in the order of the roles given): whether it goes now.
    bool press(std::size_t i);

    std::size_t size() const { return roles_.size(); }
    bool isOdd(std::size_t i) const { return i < roles_.size() && roles_[i] == Role::Odd; }
    bool isGone(std::size_t i) const { return i < gone_.size() && gone_[i]; }
    std::size_t oddLeft() const;
    bool isDone() const { return oddLeft() == 0; }

private:
    std::vector<Role> roles_;
    std::vector<bool> gone_;
};

} // namespace sorting
