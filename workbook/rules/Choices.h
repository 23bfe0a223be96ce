#pragma once
// Answers given by choosing: a row of choices (a figure slot, a sign, a card's category), each stepping
// round the same run of options. A choice shows none at first ("?"); each step shows the next option,
// the first after the last, and never none again until the row is cleared. The row is right when
// every choice shows its own right option.
#include <optional>
#include <vector>

namespace workbook {

class Choices {
public:
    // `options` options, numbered from 0; right[i] is choice i's right option.
    Choices(int options, std::vector<int> right);

    int size() const { return int(right_.size()); }
    int options() const { return options_; }
    // The option choice i shows, or none.
    std::optional<int> shown(int i) const { return shown_[size_t(i)]; }
    // The option that choice i's next step shows, counted from 1: 1 at first and after the last option.
    int cursor(int i) const;

    void step(int i);
    void clear();
    bool isRight() const;

private:
    int options_;
    std::vector<int> right_;
    std::vector<std::optional<int>> shown_;
};

} // namespace workbook
