#pragma once
// A counter of an exercise screen: runs over 1..N, starts at 1, and after N comes 1 again.
namespace workbook {

class Counter {
public:
    explicit constexpr Counter(int n) : n_(n) {}
    int value() const { return value_; }
    int range() const { return n_; }
    void advance() {
        value_ += 1;
        if (value_ > n_)
            value_ -= n_;
    }
    void reset() { value_ = 1; }

private:
    int n_;
    int value_ = 1;
};

} // namespace workbook
